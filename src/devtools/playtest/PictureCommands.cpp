#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "devtools/playtest/Touch.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace {

void TakeShot(Session& session, const std::string& name)
{
    const std::filesystem::path file = session.OutDir() / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    session.Game().SaveScreenshot(file);
    session.stats.maxDrawCalls =
        std::max(session.stats.maxDrawCalls, session.Game().GetDisplay().DrawCalls());
}

/// The mean brightness of the window as it is drawn now, from 0 for black to 1 for white.
double Brightness(Session& session)
{
    const Bitmap picture = session.Game().GetDisplay().Capture(Application::Paint);
    double sum = 0;
    for (const std::uint32_t pixel : picture.pixels) {
        const auto channel = [pixel](int shift) {
            return static_cast<double>((pixel >> shift) & 0xff);
        };
        sum += 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
    }
    return picture.pixels.empty() ? 0 : sum / (255.0 * static_cast<double>(picture.pixels.size()));
}

/// `lit S` runs S seconds and draws every frame; it fails at the first one in which the window is
/// so dark that it looks like a game that has stopped.
void Lit(Session& session, Arguments& arguments)
{
    // A curtain over the darkest ground is about twice as bright as this.
    constexpr double darkest = 0.08;
    const double seconds = arguments.Number();
    for (std::int64_t frame = 0; static_cast<double>(frame) < seconds * Clock::FramesPerSecond;
        ++frame) {
        session.Frame();
        if (const double brightness = Brightness(session); brightness < darkest)
            throw CommandError(fmt::format(
                "the window is black in frame {}, {:.3f} bright", frame + 1, brightness));
    }
}

/// `sources` draws one frame and prints on standard error, for what is drawn in it, the triangles
/// and the pixels that they cover, most pixels first: where the driver's filling goes.
void PrintSources(Session& session)
{
    Renderer& renderer = session.Game().GetDisplay().GetRenderer();
    renderer.CountSources(true);
    session.Game().DrawComplete();
    renderer.CountSources(false);
    std::vector<std::pair<double, std::string_view>> byPixels;
    for (const auto& [source, pixels] : renderer.PixelsBySource())
        byPixels.emplace_back(pixels, source);
    std::ranges::sort(byPixels, std::greater{});
    Json::Array sources;
    for (const auto& [pixels, source] : byPixels) {
        const auto triangles = std::ranges::find(
            renderer.TrianglesBySource(), source, [](const auto& entry) { return entry.first; });
        const auto share = [&](const Renderer::SourcePixels& counts) {
            const auto counted =
                std::ranges::find(counts, source, [](const auto& entry) { return entry.first; });
            return counted == counts.end() ? 0. : std::round(counted->second);
        };
        sources.emplace_back(
            Json::Object{{"source", source.empty() ? "other" : std::string(source)},
                {"triangles", triangles->second}, {"pixels", std::round(pixels)},
                {"blended", share(renderer.BlendedBySource())},
                {"smoothed", share(renderer.SmoothedBySource())}});
    }
    fmt::print(stderr, "{}\n",
        Json(Json::Object{{"pixels", std::round(renderer.PixelsCovered())},
                 {"blended", std::round(renderer.PixelsBlended())},
                 {"smoothed", std::round(renderer.PixelsSmoothed())},
                 {"triangles", renderer.Triangles()}, {"draw_calls", renderer.DrawCalls()},
                 {"sources", std::move(sources)}})
            .Dump());
}

/// `preview TEMPLATE [X Y]` puts a copy of a template in the world, to be looked at.
void Preview(Arguments& arguments)
{
    const std::string name = arguments.Word();
    const Template* recipe = Templates::Current().Find(name);
    if (!recipe)
        throw CommandError("there is no template " + name);
    Vec2 position;
    if (!arguments.AtEnd())
        position = {static_cast<float>(arguments.Number()), static_cast<float>(arguments.Number())};
    Object& copy = recipe->Build(World::SceneRoot());
    copy.Teleport(position);
    copy.SetActive(true);
}

} // namespace

void AddPictureCommands(CommandTable& commands, Session& session)
{
    session.valueSources.emplace_back([&session](const std::string& path) -> std::optional<Json> {
        if (path != "atlas")
            return std::nullopt;
        const ImageCache& images = session.Game().GetDisplay().GetRenderer().Images();
        // Ten seconds of frames at the pace of a drawn battle.
        constexpr std::uint64_t RecentFrames = 400;
        const ImageCache::AtlasShare share = images.AtlasShareOf(RecentFrames);
        const auto number = [](std::int64_t value) { return static_cast<double>(value); };
        return Json::Object{{"width", images.AtlasWidth()}, {"height", images.AtlasHeight()},
            {"emptied_cells", images.EmptiedCells()}, {"cells_used", images.AtlasCellsUsed()},
            {"pixels_used", number(images.AtlasPixelsUsed())},
            {"own_bytes", static_cast<double>(images.OwnTextureBytes())},
            {"held_bytes", static_cast<double>(images.HeldBytes())},
            {"letters", number(share.letters)}, {"corners", number(share.corners)},
            {"poses", number(share.poses)}, {"parts", number(share.parts)},
            {"sprites", number(share.sprites)}, {"unshown", number(share.unshown)},
            {"other_scales", number(share.otherScales)}};
    });
    commands.Add("shot", [&](Arguments& arguments) {
        if (session.tapsAtFirstFrame)
            Touch::LetPopupsOpen(session);
        TakeShot(session, arguments.Word());
        if (commands.Has("audit"))
            commands.Run("audit");
    });
    commands.Add("draw", [&](Arguments& arguments) {
        const std::string state = arguments.Word();
        if (state != "on" && state != "off")
            throw CommandError("expected on or off, found " + state);
        session.drawsEveryFrame = state == "on";
    });
    commands.Add("preview", Preview);
    commands.Add("lit", [&](Arguments& arguments) { Lit(session, arguments); });
    commands.Add("sources", [&](Arguments&) { PrintSources(session); });
}
