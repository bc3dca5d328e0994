#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Rect.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FigureModel;
struct RigClip;

struct PartPose {
    Affine transform; ///< in the drawing's units
    float alpha = 1;
};

/// Plays a figure's clips, in the world or in the interface. Advancing only counts time and raises
/// events; a pose is worked out when somebody asks for it.
class FigurePlayer {
public:
    using EventHandler = std::function<void(const std::string& event)>;

    FigurePlayer() = default;
    explicit FigurePlayer(std::string_view figureName) { SetFigure(figureName); }

    /// Shows another drawing. The clip goes on if the new figure has it; otherwise "idle" starts.
    /// False, and nothing is shown, when there is no such figure.
    bool SetFigure(std::string_view name);
    bool Exists() const { return figure != nullptr; }
    const FigureModel* GetFigure() const { return figure; }
    const std::string& FigureName() const { return figureName; }

    bool HasClip(std::string_view name) const;
    /// Starts a clip from its beginning. False, and nothing changes, when there is no such clip.
    bool Play(std::string_view name);
    /// The same, except that a clip which is already playing goes on.
    bool Continue(std::string_view name);
    std::string_view ClipName() const;
    /// Null while no clip plays, and the figure rests.
    const RigClip* Clip() const { return clip; }
    float Time() const { return time; }
    /// True while a clip that neither loops nor leads on holds its last pose.
    bool IsFinished() const;

    /// Raises the events passed, in order. A handler may start another clip, which ends the step.
    void Advance(float seconds, const EventHandler& onEvent = {});

    /// One entry for each of the figure's parts.
    void Pose(std::vector<PartPose>& pose) const;
    /// The same for any moment of a clip of the figure, or its rest when `clip` is null.
    static void PoseAt(
        const FigureModel& figure, const RigClip* clip, float time, std::vector<PartPose>& pose);
    /// Where a part's joint is now: canvas units from the feet, +y down.
    std::optional<Vec2> Marker(std::string_view id) const;
    /// The box round the figure at rest, in the same units.
    Rect Bounds() const;

private:
    void Start(const RigClip* next);

    std::string figureName;
    const FigureModel* figure = nullptr;
    const RigClip* clip = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
    unsigned starts = 0; ///< shows that a handler has changed the clip
};
