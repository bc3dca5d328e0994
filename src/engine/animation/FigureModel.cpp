/*
 * Builds figures from SVG drawings and joins them to the clips of their rigs. Find creates a model
 * at the first request and hands out the same pointer afterwards. The constructor makes a part of
 * each top-level group, links the parts to their parents and lines up each clip's tracks with the
 * parts by index, so posing needs no search by name. The bounds wait until they are first asked
 * for.
 */
#include "engine/animation/FigureModel.h"

#include "engine/animation/Rig.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/Svg.h"
#include "engine/graphics/SvgAttributes.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

const std::string ShadowId = "shadow";

bool HasParentLoop(const std::vector<FigureModel::Part>& parts)
{
    // Without a loop, a climb through n parts reaches -1 within n steps. A part still on its way
    // after that is in a loop or hangs from one, and FigurePlayer's climb to the root would never
    // end.
    return std::ranges::any_of(parts, [&](const FigureModel::Part& part) {
        int ancestor = part.parent;
        for (std::size_t depth = 0; ancestor >= 0 && depth < parts.size(); ++depth)
            ancestor = parts[static_cast<std::size_t>(ancestor)].parent;
        return ancestor >= 0;
    });
}

} // namespace

const FigureModel* FigureModel::Find(std::string_view name)
{
    // Keyed by the sprite's record and not by name, so two spellings that lead to one record share
    // a model.
    static std::unordered_map<const SpriteInfo*, std::unique_ptr<FigureModel>> byDrawing;
    const bool hasFolder = name.find('/') != std::string_view::npos;
    const Sprite picture(hasFolder ? std::string(name) : fmt::format("Actors/{}", name));
    if (!picture)
        return nullptr;
    // The entry exists before loading starts. A figure that fails to load leaves null there, and
    // later calls return that without another try.
    const auto [entry, isNew] = byDrawing.try_emplace(&picture.Info());
    if (isNew)
        Log::Guard("loading a figure", [&] { entry->second.reset(new FigureModel(picture)); });
    return entry->second.get();
}

FigureModel::FigureModel(Sprite picture) : picture(picture)
{
    const std::string& file = picture.Info().file;
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result)
        throw AssetError(file + ": " + result.description());
    const pugi::xml_node root = document.child("svg");

    std::vector<std::string> parentIds;
    for (const pugi::xml_node group : root.children("g")) {
        const std::string id = group.attribute("id").value();
        if (id.empty())
            throw AssetError(file + ": a part has no id");
        const auto pivot = ReadNumbers<2>(group, "data-pivot").value_or(std::array<float, 2>{});
        // A group with no children draws nothing and serves as a marker; its pivot is (0, 0)
        // unless given.
        parts.push_back({id, {pivot[0], pivot[1]}, -1, !group.first_child(), id == ShadowId});
        parentIds.emplace_back(group.attribute("data-parent").value());
    }
    // Parents are linked once all parts are known, since a group may name one that comes later in
    // the file. A missing or unknown parent gives -1, a root.
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i].parent = FindPart(parentIds[i]);
    if (HasParentLoop(parts))
        throw AssetError(file + ": a part carries itself");

    if (!root.attribute("data-rig"))
        return;
    rig = &Rig::Load(root.attribute("data-rig").value());
    for (const RigClip& clip : rig->clips) {
        auto& tracks = tracksByClip.emplace_back();
        // One entry for each part, in the order of parts, because players index this list by part.
        for (const Part& part : parts) {
            const auto found = clip.tracks.find(part.id);
            tracks.push_back(found == clip.tracks.end() ? nullptr : &found->second);
        }
    }
}

Rect FigureModel::Bounds() const
{
    if (!bounds) {
        const SpriteInfo& drawing = picture.Info();
        // The view box stands in if measuring fails.
        Rect ink = drawing.viewBox;
        Log::Guard("measuring a figure", [&] { ink = Svg::InkBounds(drawing, ShadowId); });
        bounds = Rect::FromCorners(ink.Min() * drawing.scale, ink.Max() * drawing.scale);
    }
    return *bounds;
}

int FigureModel::FindPart(std::string_view id) const
{
    const auto found = std::ranges::find(parts, id, &Part::id);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

const RigClip* FigureModel::FindClip(std::string_view name) const
{
    if (!rig)
        return nullptr;
    const auto found = std::ranges::find(rig->clips, name, &RigClip::name);
    return found == rig->clips.end() ? nullptr : &*found;
}

const std::vector<const PartTracks*>& FigureModel::TracksOf(const RigClip& clip) const
{
    // The index comes from the clip's address, so the clip must be an element of this figure's own
    // rig and not a copy. The third clip gives 2.
    return tracksByClip[static_cast<std::size_t>(&clip - rig->clips.data())];
}
