/*
 * Turns JSON entries, or build functions registered in code, into recipes that create objects with
 * their components and children. Files are loaded once, by the first lookup that needs them, and
 * only gathered as entries; an entry is laid over its bases and compiled when it is first asked
 * for, then kept. The factories of its components must be registered by then.
 */
#include "engine/scene/Templates.h"

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <exception>

namespace {

std::vector<Templates::FileRead> ReadAllFiles()
{
    std::vector<Templates::FileRead> read;
    for (const std::string& file : Assets::List("Templates", ".json")) {
        try {
            read.push_back({DataReader::Load(file), nullptr});
        } catch (...) {
            // The failure travels with the result, so that LoadFiles can report it for this file
            // alone.
            read.push_back({{}, std::current_exception()});
        }
    }
    return read;
}

/// Any deeper and the entries must be each other's bases.
constexpr int maxDepth = 32;

/// Maps merge key by key; anything else replaces what was there.
Json Overlay(Json base, const Json& top)
{
    // With {"a": {"x": 1, "y": 2}} below and {"a": {"y": 3}} on top, the result is {"a": {"x": 1,
    // "y": 3}}. A list on top replaces the whole list below.
    if (!base.IsObject() || !top.IsObject())
        return top;
    for (const auto& [key, value] : top.AsObject()) {
        const Json* under = base.Find(key);
        base.Set(key, under ? Overlay(*under, value) : value);
    }
    return base;
}

void Fill(Object& object, const Template& recipe)
{
    object.tag = recipe.tag;
    object.SetLocalPosition(recipe.position);
    object.SetLocalRotation(recipe.rotation);
    object.SetLocalScale(recipe.scale);
    // Children are complete before the object's own components are built, so a factory can rely on
    // them being there.
    for (const Template& child : recipe.children)
        Fill(object.CreateChild(child.name, child.active), child);
    for (const Template::Part& part : recipe.components)
        part.build(object, part.data);
}

} // namespace

Object& Template::Build(Object& parent) const
{
    // Starts inactive whatever the recipe says; Instantiate applies the recipe's flag once every
    // part is in place.
    Object& object = parent.CreateChild(name, false);
    try {
        Fill(object, *this);
    } catch (...) {
        object.Destroy();
        throw;
    }
    return object;
}

Object& Template::Instantiate(Object& parent) const
{
    Object& object = Build(parent);
    object.SetActive(active);
    return object;
}

Templates& Templates::Current()
{
    return World::Shared<Templates>();
}

void Templates::RegisterComponent(std::string type, ComponentFactory factory)
{
    // Registering a type again replaces its factory, but recipes already compiled keep the earlier
    // one.
    factories[std::move(type)] = std::move(factory);
}

void Templates::Register(std::string name, std::function<void(Object&)> build)
{
    Template recipe{.name = name};
    recipe.components.push_back(
        {[build = std::move(build)](Object& object, const DataReader&) { build(object); }, {}});
    // Find looks among the compiled first, so this wins over a file entry of the same name.
    compiled[std::move(name)] = std::move(recipe);
}

void Templates::Add(const DataReader& document)
{
    for (const std::string& name : document.Keys()) {
        // The first definition stays. A duplicate ends the reading of this document, while the
        // names added before it remain.
        const auto [earlier, added] = entries.try_emplace(name, document[name]);
        if (!added)
            document[name].Fail(fmt::format("is also defined in {}", earlier->second.Source()));
    }
}

void Templates::LoadFiles()
{
    // Raised before the loading, so that files that fail are not read again at every lookup.
    if (std::exchange(filesLoaded, true))
        return;
    // One bad file costs only its own templates.
    if (filesReadAhead.valid()) {
        // Waits here if the reading has not finished yet.
        for (const FileRead& file : filesReadAhead.get()) {
            Log::Guard("a template file", [&] {
                if (file.failure)
                    std::rethrow_exception(file.failure);
                Add(file.document);
            });
        }
        return;
    }
    for (const std::string& file : Assets::List("Templates", ".json"))
        Log::Guard("a template file", [&] { Add(DataReader::Load(file)); });
}

Templates::FilesRead Templates::ReadFilesAhead()
{
    // Starts on another thread at once; the entries themselves are filled in only when LoadFiles
    // takes the result.
    return std::async(std::launch::async, ReadAllFiles);
}

void Templates::TakeFilesReadAhead(FilesRead files)
{
    // Once the files are loaded the result is dropped, and as a future from std::async it waits
    // for the reading to end when destroyed.
    if (!filesLoaded)
        filesReadAhead = std::move(files);
}

bool Templates::Has(std::string_view name)
{
    LoadFiles();
    return compiled.contains(name) || entries.contains(name);
}

const Template* Templates::Find(std::string_view name)
{
    if (const auto ready = compiled.find(name); ready != compiled.end())
        return &ready->second;
    LoadFiles();
    const auto entry = entries.find(name);
    if (entry == entries.end())
        return nullptr;

    // Kept under its name, so that errors give the whole way to a key.
    const DataReader flat(
        Json::Object{{entry->first, Flatten(entry->second, 0)}}, entry->second.Source());
    // If flattening or compiling throws, nothing is stored, and the next call tries again.
    return &compiled.emplace(name, Compile(entry->first, flat[name])).first->second;
}

Object& Templates::Instantiate(std::string_view name, Object& parent)
{
    const Template* recipe = Find(name);
    if (!recipe)
        throw AssetError(fmt::format("Templates: there is no template \"{}\"", name));
    return recipe->Instantiate(parent);
}

std::vector<std::string> Templates::Names()
{
    LoadFiles();
    // A compiled file entry is in both maps; the set lists it once and sorts the names.
    std::set<std::string> names;
    for (const auto& entry : entries)
        names.insert(entry.first);
    for (const auto& entry : compiled)
        names.insert(entry.first);
    return {names.begin(), names.end()};
}

Json Templates::Flatten(const DataReader& entry, int depth) const
{
    // Steps into children and into bases both count. An entry that names itself as base climbs
    // from 0 and fails at 33.
    if (depth > maxDepth)
        entry.Fail("is its own base");
    Json flat = entry.Raw();
    // Children take in their own bases first, so that the overlay below merges finished children
    // with those of this entry's base.
    if (const DataReader children = entry["children"]; children.Exists()) {
        Json flatChildren = children.Raw();
        for (const std::string& name : children.Keys())
            flatChildren.Set(name, Flatten(children[name], depth + 1));
        flat.Set("children", std::move(flatChildren));
    }
    if (!entry.Has("base"))
        return flat;

    // Only entries that came through Add can be bases, not build functions registered in code.
    const auto base = entries.find(entry["base"].String());
    if (base == entries.end())
        entry["base"].Fail("names no template entry");
    // The entry's own keys win: a base with a tag and a scale, under an entry with only a tag,
    // gives the entry's tag and the base's scale.
    return Overlay(Flatten(base->second, depth + 1), flat);
}

Template Templates::Compile(std::string name, const DataReader& entry) const
{
    constexpr std::array<std::string_view, 9> knownKeys{
        "base", "note", "tag", "position", "rotation", "scale", "active", "components", "children"};
    // Flattening leaves "base" in place, and "note" is accepted but not used here. Any other key
    // fails, so a misspelt one is not silently ignored.
    for (const std::string& key : entry.Keys())
        if (std::ranges::find(knownKeys, key) == knownKeys.end())
            entry[key].Fail("is not a key of a template");

    Template recipe{
        .name = std::move(name),
        .tag = entry["tag"].String(""),
        .position = entry["position"].Vector({}),
        .rotation = entry["rotation"].Float(0),
        .scale = entry["scale"].Vector({1, 1}),
        .active = entry["active"].Bool(true),
        .data = entry,
    };
    const DataReader components = entry["components"];
    for (const std::string& type : components.Keys()) {
        const auto factory = factories.find(type);
        if (factory == factories.end())
            components[type].Fail("is not a registered component");
        recipe.components.push_back({factory->second, components[type]});
    }
    const DataReader children = entry["children"];
    // Children were flattened along with their parent, so they compile without looking up any
    // base.
    for (const std::string& child : children.Keys())
        recipe.children.push_back(Compile(child, children[child]));
    return recipe;
}
