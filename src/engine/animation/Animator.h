#pragma once

#include "engine/animation/FigurePlayer.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Drawable.h"

/// Shows a cut-out figure in the world, feet on the object, and plays its clips in scaled time.
/// A negative x scale on the object makes it face left.
class Animator : public Drawable {
public:
    Animator() { layer = SortingLayer::Actors; }

    /// Raised with an event's name, such as "atk", whether or not anything is drawn.
    Signal<const std::string&> onEvent;
    /// Of playing; 0 holds the pose.
    float speed = 1;
    /// Of the drawing, on top of the object's own.
    float scale = 1;
    /// Begins at each activation.
    std::string startClip = "idle";

    /// Changes the skin; the clip goes on. A figure that does not exist is logged.
    void SetFigure(std::string_view name);
    const std::string& FigureName() const { return player.FigureName(); }

    bool HasClip(std::string_view clip) const { return player.HasClip(clip); }
    /// Starts the clip from its beginning. False, and nothing changes, when there is no such clip.
    bool Play(std::string_view clip) { return player.Play(clip); }
    /// The same, except that a clip which is already playing goes on.
    bool Continue(std::string_view clip) { return player.Continue(clip); }
    std::string_view ClipName() const { return player.ClipName(); }
    const FigurePlayer& Player() const { return player; }

    /// Where a marker such as "muzzle" is now, in world units; the figure's centre if it has none.
    Vec2 Marker(std::string_view id) const;

    void Read(const DataReader& data);
    void OnEnable() override;
    void Update() override;

protected:
    void Draw(Painter& painter, const Placement& placement) const override;
    Rect LocalBounds() const override;

private:
    FigurePlayer player;
};
