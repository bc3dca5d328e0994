#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

#include <span>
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
    /// While `panel` is active, the canvas below `top`, in canvas units, lies under it, which is
    /// opaque across the canvas's width: the world is not drawn there.
    void CoverBelow(Component& panel, float top);
    /// Where the world stops being seen, in canvas units from the canvas's top.
    float ShownBottom() const;
    /// The host says whether its frames reach anyone's eyes: not while its window is minimised,
    /// nor in a run that draws nothing. They do unless it says otherwise.
    void SetWatched(bool watched) { isWatched = watched; }
    /// Whether a player could see the world now. Looks that are over before anyone could see them,
    /// such as the numbers of hits, need not be made while this is false.
    bool IsSeen() const { return isWatched && !IsCovered(); }

    /// The most pixels to a canvas unit that the world is drawn at. In a larger window it is
    /// drawn at this scale and enlarged, which costs far less than its layers over each pixel;
    /// the interface over it stays as sharp as the window.
    static constexpr float LargestFieldScale = 1;

    /// `hidden`, in canvas units, lies wholly under something opaque drawn after the world.
    void Draw(Painter& painter, std::span<const Rect> hidden = {});
    /// Fills a window of another shape round the canvas with `backdrop`, dimmed.
    void DrawSurround(Painter& painter) const;

    /// The scene's own backdrop, for the room round the canvas.
    Sprite backdrop;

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
    std::vector<std::pair<Ref<Component>, float>> bands;
    std::uint64_t lastSerial = 0;
    bool isWatched = true;
};
