#include "engine/graphics/InkCover.h"

#include <algorithm>
#include <limits>

namespace {

/// Pictures smaller than this, in texels, are drawn whole: cutting them saves too little.
constexpr int LeastTexels = 48 * 48;
/// What a piece's two triangles cost the driver, reckoned in texels filled: measured, it fills
/// small and thin pieces in whole blocks of pixels, so fewer and larger pieces pay better.
constexpr int PieceTexels = 512;
/// A cover must save at least this share of the box, with its pieces counted, to be used.
constexpr float LeastSaving = 0.08f;
/// The heights of bands tried, in texels: the best is kept. Each is a whole number of groups.
constexpr int BandHeights[] = {8, 16, 32, 64};
constexpr int GroupRows = 8;

struct Span {
    int from = 0; ///< in texels of the picture, the end excluded
    int to = 0;
    bool operator==(const Span&) const = default;
};

struct Band {
    int top = 0; ///< in rows of the picture, the bottom excluded
    int bottom = 0;
    std::vector<Span> spans;
};

struct Cut {
    std::vector<Band> bands;
    std::int64_t cost = std::numeric_limits<std::int64_t>::max();
};

/// Which texels hold anything, by row, and by groups of `GroupRows` rows.
struct Ink {
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> texels;
    std::vector<std::uint8_t> groups;

    void AddRow(int y, std::vector<std::uint8_t>& column) const
    {
        if (y < 0 || y >= rows)
            return;
        const std::uint8_t* row = texels.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x)
            column[static_cast<std::size_t>(x)] |= row[x];
    }
    void AddGroup(int group, std::vector<std::uint8_t>& column) const
    {
        const std::uint8_t* row = groups.data() + static_cast<std::ptrdiff_t>(group) * width;
        for (int x = 0; x < width; ++x)
            column[static_cast<std::size_t>(x)] |= row[x];
    }
};

/// The bands of `height` rows over the picture's ink, with a texel round it.
Cut CutInto(const Ink& ink, int height)
{
    const int width = ink.width;
    const int rows = ink.rows;
    Cut cut{.cost = 0};
    std::vector<std::uint8_t> column(static_cast<std::size_t>(width));
    for (int top = 0; top < rows; top += height) {
        const int bottom = std::min(rows, top + height);
        std::ranges::fill(column, 0);
        for (int group = top / GroupRows; group * GroupRows < bottom; ++group)
            ink.AddGroup(group, column);
        // A row beyond the band on each side: smooth reading takes it in at the band's edge.
        ink.AddRow(top - 1, column);
        ink.AddRow(bottom, column);
        Band band{.top = top, .bottom = bottom};
        for (int x = 0; x < width;) {
            if (!column[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < width && column[static_cast<std::size_t>(end)])
                ++end;
            const Span span{std::max(0, x - 1), std::min(width, end + 1)};
            // A narrow gap saves less than another piece costs.
            if (!band.spans.empty() &&
                (span.from - band.spans.back().to) * (bottom - top) < PieceTexels)
                band.spans.back().to = span.to;
            else
                band.spans.push_back(span);
            x = end;
        }
        if (band.spans.empty())
            continue;
        if (!cut.bands.empty() && cut.bands.back().bottom == top &&
            cut.bands.back().spans == band.spans)
            cut.bands.back().bottom = bottom;
        else
            cut.bands.push_back(std::move(band));
    }
    for (const Band& band : cut.bands) {
        for (const Span& span : band.spans)
            cut.cost += std::int64_t{span.to - span.from} * (band.bottom - band.top) + PieceTexels;
    }
    return cut;
}

/// The ends of `spans` that lie strictly inside `span`.
void AddEndsWithin(const std::vector<Span>& spans, const Span& span, std::vector<int>& ends)
{
    for (const Span& other : spans) {
        for (const int end : {other.from, other.to}) {
            if (end > span.from && end < span.to)
                ends.push_back(end);
        }
    }
}

} // namespace

std::shared_ptr<const InkCover> InkCover::Of(const Bitmap& extruded)
{
    const int width = extruded.width - 2;
    const int rows = extruded.height - 2;
    if (width <= 0 || rows <= 0 || width * rows < LeastTexels)
        return nullptr;
    Ink ink{.width = width, .rows = rows};
    ink.texels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    ink.groups.resize(static_cast<std::size_t>((rows + GroupRows - 1) / GroupRows) *
        static_cast<std::size_t>(width));
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* from =
            extruded.pixels.data() + static_cast<std::ptrdiff_t>(y + 1) * extruded.width + 1;
        std::uint8_t* row = ink.texels.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::uint8_t* group =
            ink.groups.data() + static_cast<std::ptrdiff_t>(y / GroupRows) * width;
        for (int x = 0; x < width; ++x) {
            row[x] = from[x] != 0 ? 1 : 0;
            group[x] |= row[x];
        }
    }
    Cut best;
    for (const int height : BandHeights) {
        if (height >= rows)
            break;
        if (Cut cut = CutInto(ink, height); cut.cost < best.cost)
            best = std::move(cut);
    }
    const std::int64_t whole = std::int64_t{width} * rows + PieceTexels;
    if (best.bands.empty() || static_cast<float>(best.cost) > (1 - LeastSaving) * whole)
        return nullptr;

    auto cover = std::make_shared<InkCover>();
    const auto u = [width](int x) { return static_cast<float>(x) / static_cast<float>(width); };
    const auto v = [rows](int y) { return static_cast<float>(y) / static_cast<float>(rows); };
    std::int64_t covered = 0;
    std::vector<int> top;
    std::vector<int> bottom;
    for (std::size_t i = 0; i < best.bands.size(); ++i) {
        const Band& band = best.bands[i];
        const Band* above =
            i > 0 && best.bands[i - 1].bottom == band.top ? &best.bands[i - 1] : nullptr;
        const Band* below = i + 1 < best.bands.size() && best.bands[i + 1].top == band.bottom
            ? &best.bands[i + 1]
            : nullptr;
        for (const Span& span : band.spans) {
            covered += std::int64_t{span.to - span.from} * (band.bottom - band.top);
            cover->pieces.push_back({{u(span.from), v(band.top)}, {u(span.to), v(band.bottom)}});
            // Each edge is cut wherever a piece beside it begins or ends, so that the triangles on
            // both sides of it share its pieces whole.
            top.assign({span.from, span.to});
            bottom.assign({span.from, span.to});
            if (above)
                AddEndsWithin(above->spans, span, top);
            if (below)
                AddEndsWithin(below->spans, span, bottom);
            for (std::vector<int>* edge : {&top, &bottom}) {
                std::ranges::sort(*edge);
                edge->erase(std::ranges::unique(*edge).begin(), edge->end());
            }
            const auto first = cover->points.size();
            if (first + top.size() + bottom.size() > std::numeric_limits<std::uint16_t>::max())
                return nullptr;
            for (const int x : top)
                cover->points.push_back({u(x), v(band.top)});
            for (const int x : bottom)
                cover->points.push_back({u(x), v(band.bottom)});
            const auto upper = [&](std::size_t k) { return static_cast<std::uint16_t>(first + k); };
            const auto lower = [&](std::size_t k) {
                return static_cast<std::uint16_t>(first + top.size() + k);
            };
            // A strip between the two edges: every triangle has a side on one of them and its
            // third corner on the other, so none is flat.
            std::size_t t = 0;
            std::size_t b = 0;
            while (t + 1 < top.size() || b + 1 < bottom.size()) {
                if (t + 1 < top.size() && (b + 1 == bottom.size() || top[t + 1] <= bottom[b + 1])) {
                    cover->triangles.insert(
                        cover->triangles.end(), {upper(t), upper(t + 1), lower(b)});
                    ++t;
                } else {
                    cover->triangles.insert(
                        cover->triangles.end(), {lower(b), lower(b + 1), upper(t)});
                    ++b;
                }
            }
        }
    }
    cover->share = static_cast<float>(covered) / static_cast<float>(std::int64_t{width} * rows);
    return cover;
}
