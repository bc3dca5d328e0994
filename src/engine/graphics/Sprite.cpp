/*
 * Reads what an SVG's root element says about a picture and hands it out through small handles.
 * The constructor turns an id into a path and looks it up in a process-wide map, running Load only
 * the first time a path is named. Load cuts out the root tag, checks its view box and derives
 * size, pivot and slice in canvas units. Handles point into that map, so two made from the same
 * path compare equal.
 */
#include "engine/graphics/Sprite.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/SvgAttributes.h"

#include <fstream>
#include <unordered_map>

namespace {

/// Reads no further than the root element's attributes, however large the drawing is.
bool ReadRootElement(std::istream& file, pugi::xml_document& document)
{
    // Each piece ends before a '>', so a prolog or comment ahead of the root is passed over piece
    // by piece.
    for (std::string tag; std::getline(file, tag, '>');) {
        if (const std::size_t start = tag.find("<svg"); start != std::string::npos) {
            // The drawing's body is never read, so the opening tag is closed here to parse as a
            // complete document.
            tag += tag.ends_with('/') ? ">" : "/>";
            return document.load_string(tag.c_str() + start);
        }
    }
    return false;
}

SpriteInfo Load(std::string_view id, const std::string& path)
{
    SpriteInfo info{.id = std::string(id), .file = path};
    std::ifstream file(path);
    if (!file)
        return info;

    pugi::xml_document document;
    const pugi::xml_node root =
        ReadRootElement(file, document) ? document.first_child() : pugi::xml_node();
    const auto box = ReadNumbers<4>(root, "viewBox");
    // A missing or unparsable root gives an empty node, whose attribute reads as none, so this one
    // check covers those cases too. Positive sides also let callers divide by them.
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) {
        Log::Error("{}: expected an <svg> element with a viewBox", path);
        return info;
    }
    info.exists = true;
    info.viewBox = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    if (const auto scale = ReadNumbers<1>(root, "data-scale"); scale && (*scale)[0] > 0)
        info.scale = (*scale)[0];
    info.size = info.viewBox.Size() * info.scale;
    info.pivot = info.size / 2;
    // The pivot is given in drawing coordinates: with viewBox "10 20 40 40", scale 2 and pivot "30
    // 60", it becomes (40, 80), where the default centre would be (40, 40).
    if (const auto pivot = ReadNumbers<2>(root, "data-pivot"))
        info.pivot = (Vec2{(*pivot)[0], (*pivot)[1]} - info.viewBox.Min()) * info.scale;
    if (const auto slice = ReadNumbers<4>(root, "data-slice")) {
        const auto [left, top, right, bottom] = *slice;
        info.slice = {left * info.scale, top * info.scale, right * info.scale, bottom * info.scale};
    }
    return info;
}

} // namespace

Sprite::Sprite(std::string_view id)
{
    // What a file says never changes, so it is kept for as long as the process runs.
    static std::unordered_map<std::string, SpriteInfo> byPath;
    if (id.empty())
        return;
    const std::string path = Assets::Path(fmt::format("Art/{}.svg", id));
    auto known = byPath.find(path);
    // A failed load is kept as well, with `exists` false, so its file is not tried again. Map
    // elements stay put when the table grows, which keeps earlier handles valid.
    if (known == byPath.end())
        known = byPath.emplace(path, Load(id, path)).first;
    info = &known->second;
}

const SpriteInfo& Sprite::Info() const
{
    static const SpriteInfo nothing;
    return info ? *info : nothing;
}
