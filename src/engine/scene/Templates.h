#pragma once

#include "engine/scene/DataReader.h"
#include "engine/scene/Object.h"

#include <exception>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

/// Adds one component to an object that is still inactive and already has its children.
using ComponentFactory = std::function<void(Object&, const DataReader&)>;

/// The recipe for an object and its descendants.
struct Template {
    struct Part {
        ComponentFactory build;
        DataReader data;
    };

    std::string name;
    std::string tag;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    bool active = true;
    std::vector<Part> components;
    std::vector<Template> children;
    /// The entry as written, over its base.
    DataReader data;

    /// A copy that has not woken yet, so that it can be placed first.
    Object& Build(Object& parent) const;
    /// A copy in the template's own active state.
    Object& Instantiate(Object& parent) const;
};

/// This run's templates by name: those in `assets/Templates/**/*.json`, read on first use, and
/// those registered from code. Each file maps names to entries, in which every key is optional:
///
///     "Wolf": {"base": "Enemy", "tag": "Enemy", "position": [0, 1], "rotation": 0, "scale": 1.2,
///              "active": true, "components": {"Collider": {"radius": 0.5}},
///              "children": {"Body": {"components": {"Animator": {"figure": "wolf"}}}}}
///
/// An entry, or a child, is laid over its `base` key by key; `null` removes what the base had.
class Templates {
public:
    static Templates& Current();

    void RegisterComponent(std::string type, ComponentFactory factory);

    /// Adds a `T`, and hands its keys to `T::Read(const DataReader&)` if it has that.
    template <class T>
    void RegisterComponent(std::string type)
    {
        RegisterComponent(std::move(type), [](Object& object, const DataReader& data) {
            [[maybe_unused]] T& component = object.AddComponent<T>();
            if constexpr (requires { component.Read(data); })
                component.Read(data);
        });
    }

    /// A template written in code: `build` fills an object that is still inactive.
    void Register(std::string name, std::function<void(Object&)> build);
    /// Reads the files now, to spare the frame that first needs one of them.
    void LoadFiles();
    /// A file as read: what it holds, or why it could not be read.
    struct FileRead {
        DataReader document;
        std::exception_ptr failure;
    };
    using FilesRead = std::future<std::vector<FileRead>>;
    /// Begins to read the files on a thread of their own, while the world is not yet made.
    static FilesRead ReadFilesAhead();
    /// Has `LoadFiles` take the files from there, errors and all, instead of reading them.
    void TakeFilesReadAhead(FilesRead files);
    /// Adds every entry of a document, as if it were one of the files.
    void Add(const DataReader& document);

    bool Has(std::string_view name);
    /// Null for an unknown name. Throws `AssetError` for a faulty entry.
    const Template* Find(std::string_view name);
    /// Throws `AssetError` for an unknown name too.
    Object& Instantiate(std::string_view name, Object& parent);
    std::vector<std::string> Names();

private:
    Json Flatten(const DataReader& entry, int depth) const;
    Template Compile(std::string name, const DataReader& entry) const;

    std::map<std::string, ComponentFactory, std::less<>> factories;
    std::map<std::string, DataReader, std::less<>> entries;
    std::map<std::string, Template, std::less<>> compiled;
    bool filesLoaded = false;
    FilesRead filesReadAhead;
};
