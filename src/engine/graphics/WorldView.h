#pragma once

#include "engine/graphics/Drawable.h"

#include <vector>

/// Knows the world's enabled drawables, and draws them in order through the camera.
class WorldView {
public:
    static WorldView& Current();

    /// Lets templates name the engine's drawing and animation components.
    static void RegisterComponents();

    /// The world is not drawn for as long as `screen`, which hides all of it, is active.
    void CoverWith(Component& screen);
    bool IsCovered() const;

    void Draw(Painter& painter);

private:
    friend class Drawable;

    struct Item {
        const Drawable* drawable = nullptr;
        Drawable::Placement placement;
        float depth = 0;
    };

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    std::vector<Drawable*> drawables;
    std::vector<Item> items;
    std::vector<Ref<Component>> covers;
    std::uint64_t lastSerial = 0;
};
