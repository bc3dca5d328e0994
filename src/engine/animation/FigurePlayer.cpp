/*
 * Keeps which figure and clip are playing and how far they have come, and works out poses from
 * that on demand. Clip changes go through Start, which also resets the time and the event cursor
 * and counts the change, so that Advance notices when a handler has switched clips. Posing reads
 * the tracks at one moment and lays each part over its carriers, without touching the playback
 * state.
 */
#include "engine/animation/FigurePlayer.h"

#include "engine/animation/FigureModel.h"
#include "engine/animation/Rig.h"

namespace {

/// Lays a part's pose over those of all that carry it.
template <class LocalPoseOf>
PartPose Carried(const FigureModel& figure, std::size_t part, const LocalPoseOf& localPoseOf)
{
    PartPose pose = localPoseOf(part);
    while (figure.Parts()[part].parent >= 0) {
        part = static_cast<std::size_t>(figure.Parts()[part].parent);
        const PartPose carrier = localPoseOf(part);
        // The part's own pose applies first, then its carrier's. Opacities multiply: 0.5 on a
        // carrier of 0.5 shows at 0.25. The climb ends because FigureModel refuses parent loops.
        pose = {carrier.transform * pose.transform, carrier.alpha * pose.alpha};
    }
    return pose;
}

/// Relative to the part that carries it.
PartPose LocalPose(const FigureModel& figure, const RigClip* clip, float time, std::size_t part)
{
    const PartTracks* tracks = clip ? figure.TracksOf(*clip)[part] : nullptr;
    if (!tracks)
        return {};
    Affine transform = Affine::About(figure.Parts()[part].pivot, tracks->rot.At(time, 0),
        {tracks->sx.At(time, 1), tracks->sy.At(time, 1)});
    // Added after turning and scaling, so the movement runs along the carrier's axes whatever the
    // part's own rotation.
    transform.origin += {tracks->x.At(time, 0), tracks->y.At(time, 0)};
    return {transform, Clamp01(tracks->alpha.At(time, 1))};
}

} // namespace

bool FigurePlayer::SetFigure(std::string_view name)
{
    if (figure && name == figureName)
        return true;
    figureName = name;
    figure = FigureModel::Find(name);

    // Figures that share a rig find the very same clip, which plays on untouched. A clip of that
    // name from another rig is a different object and starts from zero.
    const RigClip* same = figure && clip ? figure->FindClip(clip->name) : nullptr;
    if (!same || same != clip)
        Start(same || !figure ? same : figure->FindClip("idle"));
    return figure != nullptr;
}

bool FigurePlayer::HasClip(std::string_view name) const
{
    return figure && figure->FindClip(name);
}

bool FigurePlayer::Play(std::string_view name)
{
    const RigClip* found = figure ? figure->FindClip(name) : nullptr;
    if (found)
        Start(found);
    return found != nullptr;
}

bool FigurePlayer::Continue(std::string_view name)
{
    // A clip that has ended and holds its last pose still counts as playing, so it is not started
    // again.
    return (clip && clip->name == name) || Play(name);
}

void FigurePlayer::Start(const RigClip* next)
{
    clip = next;
    time = 0;
    nextEvent = 0;
    // Counted because comparing clips would miss a handler that restarts the same one.
    ++starts;
}

std::string_view FigurePlayer::ClipName() const
{
    return clip ? std::string_view(clip->name) : std::string_view();
}

bool FigurePlayer::IsFinished() const
{
    return !clip || time >= clip->length;
}

void FigurePlayer::Advance(float seconds, const EventHandler& onEvent)
{
    // Written this way round, the test also turns away NaN.
    if (!clip || !(seconds > 0))
        return;
    // However absurd the speed, a step ends.
    constexpr int MostClipsInAStep = 64;
    for (int round = 0; round < MostClipsInAStep; ++round) {
        // With length 1, time 0.9 and a step of 0.3, time stops at 1 and about 0.2 is left for the
        // next round.
        const float leftOver = time + seconds - clip->length;
        time = std::min(time + seconds, clip->length);
        while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= time) {
            const unsigned startsBefore = starts;
            // The cursor moves on before the handler runs, so an event is not raised twice.
            const std::string& event = clip->events[nextEvent++].name;
            if (onEvent)
                onEvent(event);
            // The time and cursor now belong to the handler's clip, so the rest of the step is
            // dropped.
            if (starts != startsBefore)
                return;
        }
        if (leftOver < 0 || (!clip->loop && clip->next.empty()))
            return;
        // Looping wins over a next clip. Rig::Load has checked that the next one exists.
        Start(clip->loop ? clip : figure->FindClip(clip->next));
        seconds = leftOver;
    }
}

void FigurePlayer::Pose(std::vector<PartPose>& pose) const
{
    if (figure)
        PoseAt(*figure, clip, time, pose);
    else
        pose.clear();
}

void FigurePlayer::PoseAt(
    const FigureModel& figure, const RigClip* clip, float time, std::vector<PartPose>& pose)
{
    // The second half holds the local poses for a moment, so that each is worked out once.
    const std::size_t count = figure.Parts().size();
    pose.resize(2 * count);
    for (std::size_t i = 0; i < count; ++i)
        pose[count + i] = LocalPose(figure, clip, time, i);
    // Reads the second half while writing the first, so a combined pose is never combined again.
    // With 3 parts, entries 3 to 5 are the local ones.
    for (std::size_t i = 0; i < count; ++i)
        pose[i] = Carried(figure, i, [&](std::size_t part) { return pose[count + part]; });
    pose.resize(count);
}

std::optional<Vec2> FigurePlayer::Marker(std::string_view id) const
{
    const int found = figure ? figure->FindPart(id) : -1;
    if (found < 0)
        return std::nullopt;
    const auto marker = static_cast<std::size_t>(found);
    const PartPose pose = Carried(
        *figure, marker, [this](std::size_t part) { return LocalPose(*figure, clip, time, part); });
    return pose.transform.Apply(figure->Parts()[marker].pivot) * figure->Picture().Info().scale;
}

Rect FigurePlayer::Bounds() const
{
    return figure ? figure->Bounds() : Rect{};
}
