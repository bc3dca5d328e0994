#include "battle/hud/NumberPlaces.h"

#include "engine/scene/Clock.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr auto FrameSeconds = static_cast<float>(Clock::FrameSeconds);
/// How many rings of places round the wanted one a number tries.
constexpr int Rings = 6;
/// Less shared than this is rounding, in canvas units squared for a second.
constexpr float Touch = 1e-3f;

/// The area that the two share; zero when they only touch.
float Shared(const Rect& a, const Rect& b)
{
    const float w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const float h = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

/// The same of two boxes by their edges.
template <class Edges>
float Shared(const Edges& a, const Edges& b)
{
    const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

/// The cell of that many cells in, of `count`; those outside go to the nearest one. Clamped
/// first, dropping the fraction is its floor, which the library would take in a call.
int CellOf(float at, int count)
{
    const float clamped = std::clamp(at, 0.0f, static_cast<float>(count - 1));
    return static_cast<int>(clamped);
}

} // namespace

void NumberPlaces::Begin(const Rect& area)
{
    field = area;
    numbers.clear();
    added = 0;
}

NumberPlaces::Number::Number(const NumberFlight& shown, float age, std::size_t id)
    : flight(shown), age(age), id(id)
{
    // The space round it grows and shrinks with its letters.
    flight.size += Spacing;
    // It only rises and shrinks, until it has settled.
    const float settled = flight.SettledAge();
    const Rect rest = flight.Rest();
    sweep = age >= settled ? rest : flight.Over(age, settled).Union(rest);
    sweepEdges = Edges::Of(sweep);
    Settle();
}

void NumberPlaces::Number::Settle()
{
    // As it is followed: by then it has come to rest, unless it is gone.
    static_assert(MovingFrames * FrameSeconds >= NumberFlight::ShrinkSeconds);
    const float from = age + static_cast<float>(MovingFrames) * FrameSeconds;
    rest = from < NumberFlight::FadeSeconds ? flight.Rest() : Rect{};
    restEdges = Edges::Of(rest);
}

const NumberPlaces::Number::Followed& NumberPlaces::Number::Follow() const
{
    static_assert(MovingFrames * FrameSeconds >= NumberFlight::ShrinkSeconds);
    Track& followed = track.emplace().boxes;
    const float settled = flight.SettledAge();
    const Rect rest = flight.Rest();
    for (int span = 0; span <= MovingFrames; ++span) {
        const float from = age + static_cast<float>(span) * FrameSeconds;
        if (from >= NumberFlight::FadeSeconds)
            break;
        const float to = span < MovingFrames ? from + FrameSeconds : NumberFlight::FadeSeconds;
        const Rect box =
            from >= settled ? rest : flight.Over(from, std::min(to, NumberFlight::FadeSeconds));
        followed[span] = box;
    }
    track->Measure();
    return *track;
}

void NumberPlaces::Number::Followed::Measure()
{
    std::ranges::transform(boxes, edges.begin(), Edges::Of);
    shown = static_cast<int>(std::ranges::find_if(boxes, &Rect::IsEmpty) - boxes.begin());
}

void NumberPlaces::Number::Move(Vec2 by)
{
    flight.start += by;
    sweep = sweep.Moved(by);
    sweepEdges = Edges::Of(sweep);
    if (!isMet) {
        track.reset();
        Settle();
        return;
    }
    rest = rest.Moved(by);
    restEdges = Edges::Of(rest);
    if (track) {
        for (Rect& box : track->boxes)
            box = box.Moved(by);
        track->Measure();
    }
}

void NumberPlaces::Probe::Aim(Vec2 move)
{
    by = move;
    sweep = Edges::Of(number.Sweep().Moved(by));
    rest = Edges::Of(track[MovingFrames].Moved(by));
}

void NumberPlaces::Add(const NumberFlight& flight, float age)
{
    if (age < NumberFlight::FadeSeconds)
        numbers.emplace_back(flight, age, added);
    ++added;
}

float NumberPlaces::Cover(const Probe& mine, const Number& other, float enough)
{
    const float cover = RestCover(mine, other);
    if (cover < 0)
        return 0;
    return cover < enough ? MovingCover(mine, other, cover, enough) : cover;
}

float NumberPlaces::RestCover(const Probe& mine, const Number& other)
{
    if (Shared(mine.Sweep(), other.SweepEdges()) == 0)
        return -1;
    mine.Meet();
    // Numbers stand still for most of their time on the screen, so that is where two that meet are
    // most likely to.
    const float lastSpan = std::min(mine.Left(), other.Left()) - MovingFrames * FrameSeconds;
    return lastSpan > 0 ? Shared(mine.Rest(), other.RestEdges()) * lastSpan : 0;
}

float NumberPlaces::MovingCover(const Probe& mine, const Number& other, float cover, float enough)
{
    const TrackEdges& theirs = other.BoxEdges();
    const int spans = std::min(MovingFrames, other.ShownSpans());
    for (int span = 0; span < spans && cover < enough; ++span)
        cover += Shared(mine.At(span), theirs[span]) * FrameSeconds;
    return cover;
}

bool NumberPlaces::Blocks(const Probe& mine, const Number& other)
{
    return Cover(mine, other, Touch) >= Touch;
}

bool NumberPlaces::BlocksAtRest(const Probe& mine, const Number& other)
{
    return RestCover(mine, other) >= Touch;
}

Vec2 NumberPlaces::Within(const Number& number, Vec2 by) const
{
    const auto within = [](float move, float start, float end, float least, float most) {
        return std::max(least - start, std::min(move, most - end));
    };
    const Rect& sweep = number.Sweep();
    return {within(by.x, sweep.x, sweep.Right(), field.x, field.Right()),
        within(by.y, sweep.y, sweep.Bottom(), field.y, field.Bottom())};
}

NumberPlaces::Placed NumberPlaces::Place(NumberFlight flight)
{
    Number number(flight, 0, added++);
    const std::optional<Vec2> by = FreePlace(number, flight.Rest());
    if (!by)
        return {};
    Placed placed{.replaced = Covered(number, *by)};
    std::erase_if(numbers, [&](const Number& other) {
        return std::ranges::find(placed.replaced, other.Id()) != placed.replaced.end();
    });
    number.Move(*by);
    flight.start += *by;
    numbers.push_back(number);
    placed.flight = flight;
    return placed;
}

std::vector<std::size_t> NumberPlaces::Covered(const Number& number, Vec2 by) const
{
    Probe probe(number);
    probe.Aim(by);
    std::vector<std::size_t> covered;
    for (const Number& other : numbers)
        if (!other.IsReadable() && Blocks(probe, other))
            covered.push_back(other.Id());
    return covered;
}

void NumberPlaces::FindNear(const Rect& reach)
{
    near.clear();
    for (const Number& other : numbers)
        if (Shared(reach, other.Sweep()) > 0)
            near.push_back(&other);
}

std::optional<Vec2> NumberPlaces::FreePlace(const Number& number, const Rect& rest)
{
    // The places lie on a lattice, each column at one move across and each row at one move down.
    constexpr int Side = 2 * Rings + 1;
    const Vec2 step{rest.w * 0.55f, rest.h * 0.9f};
    std::array<float, Side> across{};
    std::array<float, Side> down{};
    for (int i = 0; i < Side; ++i) {
        const auto lattice = static_cast<float>(i - Rings);
        const Vec2 by = Within(number, step * lattice);
        across[i] = by.x;
        down[i] = by.y;
    }
    const Rect& sweep = number.Sweep();
    // Every place lies between the farthest two, so a number wholly outside them covers none.
    FindNear(sweep.Moved({across.front(), down.front()})
            .Union(sweep.Moved({across.back(), down.back()})));

    // Each other number can meet the places of a block of columns and rows only, as the moves
    // only grow along them.
    const auto meets = [](const std::array<float, Side>& moves, float start, float end,
                           float otherStart, float otherEnd) {
        int first = 0;
        while (first < Side && end + moves[first] <= otherStart)
            ++first;
        int last = first;
        while (last < Side && start + moves[last] < otherEnd)
            ++last;
        return std::pair(first, last);
    };
    // For each row and each column of places, one bit for each of them that it may meet.
    met.clear();
    for (const Number* other : near) {
        const Rect& theirs = other->Sweep();
        const auto [left, right] = meets(across, sweep.x, sweep.Right(), theirs.x, theirs.Right());
        const auto [top, bottom] = meets(down, sweep.y, sweep.Bottom(), theirs.y, theirs.Bottom());
        if (left < right && top < bottom)
            met.push_back({other, left, right, top, bottom});
    }
    const std::size_t words = (met.size() + 63) / 64;
    rowsMet.assign(Side * words, 0);
    columnsMet.assign(Side * words, 0);
    readableMet.assign(words, 0);
    for (std::size_t i = 0; i < met.size(); ++i) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        for (int row = met[i].top; row < met[i].bottom; ++row)
            rowsMet[row * words + i / 64] |= bit;
        for (int column = met[i].left; column < met[i].right; ++column)
            columnsMet[column * words + i / 64] |= bit;
        if (met[i].number->IsReadable())
            readableMet[i / 64] |= bit;
    }

    // The place where it covers least of those that are fading, and none that can be read.
    Vec2 best{across[Rings], down[Rings]};
    float bestCover = std::numeric_limits<float>::infinity();
    Probe probe(number);
    // Places side by side are mostly ruled out by the same number, so that one is asked first.
    std::size_t blocker = met.size();
    const auto isFreeAt = [&](int dx, int dy) {
        probe.Aim({across[dx + Rings], down[dy + Rings]});
        const std::uint64_t* row = rowsMet.data() + (dy + Rings) * words;
        const std::uint64_t* column = columnsMet.data() + (dx + Rings) * words;
        const auto mayMeet = [&](std::size_t i) {
            return (row[i / 64] & column[i / 64] & (std::uint64_t{1} << (i % 64))) != 0;
        };
        // Whether it covers one that can be read hangs on that one alone, so those are asked
        // before the fading ones are added up.
        if (blocker < met.size() && mayMeet(blocker) && Blocks(probe, *met[blocker].number))
            return false;
        const auto anyReadable = [&](auto blocks) {
            for (std::size_t word = 0; word < words; ++word)
                for (std::uint64_t both = row[word] & column[word] & readableMet[word]; both != 0;
                    both &= both - 1) {
                    const std::size_t i =
                        word * 64 + static_cast<std::size_t>(std::countr_zero(both));
                    if (blocks(probe, *met[i].number)) {
                        blocker = i;
                        return true;
                    }
                }
            return false;
        };
        // Most that rule a place out do so where both stand still, which is quick to see.
        if (anyReadable(BlocksAtRest) || anyReadable(Blocks))
            return false;
        float cover = 0;
        for (std::size_t word = 0; word < words && cover < bestCover; ++word)
            for (std::uint64_t both = row[word] & column[word] & ~readableMet[word];
                both != 0 && cover < bestCover; both &= both - 1) {
                const std::size_t i = word * 64 + static_cast<std::size_t>(std::countr_zero(both));
                cover += Cover(probe, *met[i].number, bestCover - cover);
            }
        if (cover < bestCover) {
            best = probe.By();
            bestCover = cover;
        }
        return bestCover < Touch;
    };
    // Each ring row by row from the top, and each row from the left.
    for (int ring = 0; ring <= Rings; ++ring)
        for (int dy = -ring; dy <= ring; ++dy) {
            const int dxStep = std::abs(dy) == ring ? 1 : 2 * ring;
            for (int dx = -ring; dx <= ring; dx += std::max(dxStep, 1))
                if (isFreeAt(dx, dy))
                    return best;
        }
    // Near where it was asked for, it reads as that hit's, so fading numbers make way for it there;
    // where none can, it may go twice as far.
    if (bestCover < std::numeric_limits<float>::infinity())
        return best;
    return BesideOthers(number, Within(number, step * static_cast<float>(-2 * Rings)),
        Within(number, step * static_cast<float>(2 * Rings)));
}

int NumberPlaces::Cells::Column(float x) const
{
    return CellOf((x - area.x) / size.x, columns);
}

int NumberPlaces::Cells::Row(float y) const
{
    return CellOf((y - area.y) / size.y, rows);
}

template <class BoxOf>
void NumberPlaces::Cells::Fill(
    const Rect& over, Vec2 cell, const std::vector<const Number*>& near, BoxOf boxOf)
{
    // A box lies in the cells between those of its corners, and two boxes that share an area
    // share the cell of any point of it, as a point's cell only grows with it.
    constexpr int MostSide = 64;
    area = over;
    size = cell;
    columns = std::clamp(static_cast<int>(std::ceil(area.w / size.x)), 1, MostSide);
    rows = std::clamp(static_cast<int>(std::ceil(area.h / size.y)), 1, MostSide);
    starts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    const auto each = [&](const Rect& box, auto&& visit) {
        const int right = Column(box.Right());
        const int bottom = Row(box.Bottom());
        for (int row = Row(box.y); row <= bottom; ++row)
            for (int column = Column(box.x); column <= right; ++column)
                visit(static_cast<std::size_t>(row * columns + column));
    };
    for (const Number* other : near)
        each(std::invoke(boxOf, *other), [&](std::size_t at) { ++starts[at + 1]; });
    for (std::size_t at = 1; at < starts.size(); ++at)
        starts[at] += starts[at - 1];
    kept.resize(starts.back());
    next.assign(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < near.size(); ++i)
        each(std::invoke(boxOf, *near[i]),
            [&](std::size_t at) { kept[next[at]++] = static_cast<std::uint32_t>(i); });
}

template <class Found>
bool NumberPlaces::Cells::AnyAt(Vec2 point, Found found) const
{
    const auto at = static_cast<std::size_t>(Row(point.y) * columns + Column(point.x));
    for (std::uint32_t k = starts[at]; k < starts[at + 1]; ++k)
        if (found(kept[k]))
            return true;
    return false;
}

template <class Found>
bool NumberPlaces::Cells::Any(const Rect& box, Found found) const
{
    const int right = Column(box.Right());
    const int bottom = Row(box.Bottom());
    for (int row = Row(box.y); row <= bottom; ++row)
        for (int column = Column(box.x); column <= right; ++column) {
            const auto at = static_cast<std::size_t>(row * columns + column);
            for (std::uint32_t k = starts[at]; k < starts[at + 1]; ++k)
                if (found(kept[k]))
                    return true;
        }
    return false;
}

std::optional<Vec2> NumberPlaces::BesideOthers(const Number& number, Vec2 least, Vec2 most)
{
    const Rect& sweep = number.Sweep();
    const Rect& rest = number.RestBox();
    const Rect reach = sweep.Moved(least).Union(sweep.Moved(most));
    FindNear(reach);
    places.clear();
    for (const Number* other : near) {
        const Rect& around = other->Sweep();
        for (const float x : {around.x - sweep.w, sweep.x, around.Right()})
            for (const float y : {around.y - sweep.h, sweep.y, around.Bottom()}) {
                const Vec2 by = Within(number, Vec2{x, y} - sweep.Min());
                if (by.x >= least.x && by.y >= least.y && by.x <= most.x && by.y <= most.y)
                    places.push_back({by.x * by.x + by.y * by.y, by});
            }
    }
    // Most places are ruled out where both stand still, by one that stays as long as a new
    // number moves. Its resting box meets theirs where its middle lies in theirs grown by half
    // its own size, so one cell holds most of those.
    hard.clear();
    for (const Number* other : near)
        if (std::min(number.Left(), other->Left()) - MovingFrames * FrameSeconds > 0)
            hard.push_back(other);
    rests.Fill(reach, {rest.w, rest.h}, hard, [&](const Number& other) {
        const Rect& theirs = other.RestBox();
        return Rect{
            theirs.x - rest.w / 2, theirs.y - rest.h / 2, theirs.w + rest.w, theirs.h + rest.h};
    });
    bool hasSweeps = false;

    Probe probe(number);
    // Places side by side are mostly ruled out by the same number, so that one is asked first.
    const Number* blocker = nullptr;
    const auto isFree = [&](Vec2 by) {
        probe.Aim(by);
        if (blocker && Blocks(probe, *blocker))
            return false;
        const auto blocks = [&](const std::vector<const Number*>& kept, auto blocksHere) {
            return [&, blocksHere](std::uint32_t i) {
                if (!blocksHere(probe, *kept[i]))
                    return false;
                blocker = kept[i];
                return true;
            };
        };
        if (rests.AnyAt(
                rest.Moved(by).Center(), blocks(hard, [](const Probe& mine, const Number& other) {
                    return BlocksAtRest(mine, other);
                })))
            return false;
        // Otherwise only those whose sweeps it reaches into can meet it.
        if (!hasSweeps) {
            sweeps.Fill(reach, {sweep.w, sweep.h}, near, &Number::Sweep);
            hasSweeps = true;
        }
        return !sweeps.Any(sweep.Moved(by),
            blocks(
                near, [](const Probe& mine, const Number& other) { return Blocks(mine, other); }));
    };
    // Each other number gives the place where it stands as it was asked for, which need be
    // asked only once.
    const Vec2 unmoved = Within(number, {});
    std::optional<bool> isUnmovedFree;
    bool isAnyFree = false;
    for (Beside& place : places) {
        const bool isUnmoved = place.by == unmoved;
        place.isFree = isUnmoved && isUnmovedFree ? *isUnmovedFree : isFree(place.by);
        if (isUnmoved)
            isUnmovedFree = place.isFree;
        isAnyFree = isAnyFree || place.isFree;
    }
    // Most searches in a crowd find no free place at all, and need no order.
    if (!isAnyFree)
        return std::nullopt;
    std::ranges::sort(places, {}, &Beside::distance);
    return std::ranges::find_if(places, &Beside::isFree)->by;
}
