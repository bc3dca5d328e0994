/*
 * Ties a FigurePlayer to a scene object: Update passes time and raises events, and Draw shows the
 * pose of the moment. The player knows nothing of the object, so scale and ToPainter convert
 * between its units and the object's.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"
#include "engine/scene/Object.h"

void Animator::SetFigure(std::string_view name)
{
    if (!player.SetFigure(name))
        Log::Error("There is no figure {}", name);
}

Vec2 Animator::Marker(std::string_view id) const
{
    const std::optional<Vec2> point = player.Marker(id);
    if (!point)
        return Bounds().Center();
    // At scale 2 a point (10, -20) becomes (20, -40), then goes back through ToPainter into the
    // object's space and on into the world.
    return GetObject().WorldTransform().Apply(ToPainter().Inverse().Apply(*point * scale));
}

void Animator::Read(const DataReader& data)
{
    Drawable::Read(data);
    speed = data["speed"].Float(speed);
    scale = data["scale"].Float(scale);
    startClip = data["clip"].String(startClip);
    // The player keeps the requested name even when it finds no figure, so the message can quote
    // it.
    if (data.Has("figure") && !player.SetFigure(data["figure"].String()))
        data["figure"].Fail("there is no figure " + player.FigureName());
}

void Animator::OnEnable()
{
    Drawable::OnEnable();
    player.Play(startClip);
}

void Animator::Update()
{
    player.Advance(Clock::Current().DeltaTime() * speed, [this](const std::string& event) {
        // A handler may disable the object in the middle of a step; the step's later events are
        // then dropped.
        if (IsActiveAndEnabled())
            onEvent(event);
    });
}

void Animator::Draw(Painter& painter, const Placement& placement) const
{
    painter.PushTransform(ToPainter() * placement.toWorld);
    painter.DrawFigure(player, {}, scale, StyleAt(placement));
    painter.PopTransform();
}

Rect Animator::LocalBounds() const
{
    const Rect bounds = player.Bounds();
    return Rect::FromCorners(bounds.Min() * scale, bounds.Max() * scale);
}
