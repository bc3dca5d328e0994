#include "engine/graphics/PosePicture.h"
#include "engine/graphics/KeptRasters.h"

#include "engine/animation/FigureModel.h"
#include "engine/animation/FigurePlayer.h"
#include "engine/animation/Rig.h"
#include "engine/graphics/Svg.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

using PartKey = std::tuple<const SpriteInfo*, const std::string*, float>;
/// A figure's parts are asked for at every step of its clips, so each thread keeps the parts'
/// rasters it has made, up to a mebibyte of them each.
using KeptParts = KeptRasters<std::map<PartKey, Bitmap>, 1 << 18>;

/// As the driver filters a picture: between the four nearest pixels, the edge repeated beyond it.
/// `at` is in the part's pixels, their centres at half pixels.
void Sample(const Bitmap& part, Vec2 at, float (&out)[4])
{
    const float x = at.x - 0.5f;
    const float y = at.y - 0.5f;
    const float left = std::floor(x);
    const float top = std::floor(y);
    const float fx = x - left;
    const float fy = y - top;
    const int x0 = std::clamp(static_cast<int>(left), 0, part.width - 1);
    const int x1 = std::clamp(static_cast<int>(left) + 1, 0, part.width - 1);
    const int y0 = std::clamp(static_cast<int>(top), 0, part.height - 1);
    const int y1 = std::clamp(static_cast<int>(top) + 1, 0, part.height - 1);
    const std::uint32_t corners[] = {
        part.At(x0, y0), part.At(x1, y0), part.At(x0, y1), part.At(x1, y1)};
    const float weights[] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    for (int channel = 0; channel < 4; ++channel) {
        float sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += weights[i] * static_cast<float>(Channel(corners[i], 8 * channel));
        out[channel] = sum;
    }
}

/// Lays `part` over `picture` as the driver would draw its quad: each of the picture's pixels
/// whose centre the quad covers takes the filtered part, times `alpha`, over what it holds.
/// `toPicture` takes the part's pixels to the picture's.
void Composite(Bitmap& picture, const Bitmap& part, const Affine& toPicture, float alpha)
{
    const Rect bounds =
        toPicture.BoundsOf({0, 0, static_cast<float>(part.width), static_cast<float>(part.height)});
    const int fromX = std::max(0, static_cast<int>(std::floor(bounds.x)));
    const int toX = std::min(picture.width, static_cast<int>(std::ceil(bounds.Right())));
    const int fromY = std::max(0, static_cast<int>(std::floor(bounds.y)));
    const int toY = std::min(picture.height, static_cast<int>(std::ceil(bounds.Bottom())));
    const Affine toPart = toPicture.Inverse();
    const auto width = static_cast<float>(part.width);
    const auto height = static_cast<float>(part.height);
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            const Vec2 at =
                toPart.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height)
                continue;
            float source[4];
            Sample(part, at, source);
            if (source[3] <= 0)
                continue;
            std::uint32_t& pixel = picture.At(x, y);
            const float keep = 1 - source[3] * alpha / 255;
            std::uint32_t mixed = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const float value = source[channel] * alpha +
                    static_cast<float>(Channel(pixel, 8 * channel)) * keep;
                mixed |= static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.f, 255.f)))
                    << (8 * channel);
            }
            pixel = mixed;
        }
    }
}

} // namespace

std::uint32_t PosePicture::StepOf(float time)
{
    return static_cast<std::uint32_t>(std::lround(std::max(0.f, time) / Step));
}

Bitmap PosePicture::Rasterise(
    const FigureModel& figure, const RigClip* clip, std::uint32_t step, float scale)
{
    thread_local KeptParts kept;
    kept.Trim();
    const SpriteInfo& drawing = figure.Picture().Info();
    const float time = std::min(static_cast<float>(step) * Step, clip ? clip->length : 0.f);
    std::vector<PartPose> pose;
    FigurePlayer::PoseAt(figure, clip, time, pose);

    // Each part's pixels to the pose's, both in pixels from the drawing's origin.
    struct Placed {
        const Bitmap* part;
        Affine toPose;
        float alpha;
    };
    std::vector<Placed> placed;
    Rect bounds;
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const FigureModel::Part& part = figure.Parts()[i];
        if (part.isMarker || pose[i].alpha <= 0)
            continue;
        const Bitmap& raster = kept.Of({&drawing, &part.id, scale},
            [&] { return Svg::RasterisePart(drawing, part.id, scale); });
        if (raster.pixels.empty())
            continue;
        const Affine toPose = Affine::From({}, 0, {scale, scale}) * pose[i].transform *
            Affine::From(
                {static_cast<float>(raster.left) / scale, static_cast<float>(raster.top) / scale},
                0, {1 / scale, 1 / scale});
        const Rect area = toPose.BoundsOf(
            {0, 0, static_cast<float>(raster.width), static_cast<float>(raster.height)});
        bounds = placed.empty() ? area : bounds.Union(area);
        placed.push_back({&raster, toPose, pose[i].alpha});
    }
    if (placed.empty() || !std::isfinite(bounds.w + bounds.h))
        return {};

    const int left = static_cast<int>(std::floor(bounds.x));
    const int top = static_cast<int>(std::floor(bounds.y));
    Bitmap picture(static_cast<int>(std::ceil(bounds.Right())) - left,
        static_cast<int>(std::ceil(bounds.Bottom())) - top);
    picture.left = left;
    picture.top = top;
    const Affine shift = Affine::From({-static_cast<float>(left), -static_cast<float>(top)});
    for (const Placed& it : placed)
        Composite(picture, *it.part, shift * it.toPose, it.alpha);
    return picture.Trimmed();
}
