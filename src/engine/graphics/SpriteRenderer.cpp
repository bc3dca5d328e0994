/*
 * Places a sprite's rectangle round its pivot and picks how the painter fills it. Read takes the
 * settings from data, LocalBounds turns them into a rectangle, and Draw passes that rectangle on
 * under the object's transform.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/DataReader.h"

void SpriteRenderer::Read(const DataReader& data)
{
    Drawable::Read(data);
    sprite = ReadSprite(data["sprite"]);
    tiled = data["tiled"].Bool(tiled);
    flipX = data["flipX"].Bool(flipX);
    // A lone number is the width and the height follows the picture's shape: 4 for a 200 by 100
    // sprite gives 4 by 2.
    if (data["size"].IsNumber() && sprite)
        size = sprite.Size() * (data["size"].Float() / sprite.Size().x);
    else if (data.Has("size"))
        size = data["size"].Vector();
}

Rect SpriteRenderer::LocalBounds() const
{
    if (!sprite)
        return {};
    const Vec2 shown = size ? *size * CanvasSize::UnitsPerWorldUnit : sprite.Size();
    const Vec2 pivot{sprite.Pivot().x / sprite.Size().x, sprite.Pivot().y / sprite.Size().y};
    // Mirroring moves the pivot's share to the other side: 100 wide with the pivot at a quarter
    // starts at -25, flipped at -75.
    return {-shown.x * (flipX ? 1 - pivot.x : pivot.x), -shown.y * pivot.y, shown.x, shown.y};
}

void SpriteRenderer::Draw(Painter& painter, const Placement& placement) const
{
    SpriteStyle style = StyleAt(placement);
    style.flipX = flipX;
    painter.PushTransform(ToPainter() * placement.toWorld);
    // Tiling wins over slice borders when a sprite has both.
    if (tiled)
        painter.DrawTiled(sprite, LocalBounds(), style);
    else if (sprite.Slice().IsSet())
        painter.DrawSliced(sprite, LocalBounds(), style);
    else
        painter.DrawSprite(sprite, LocalBounds(), style);
    painter.PopTransform();
}
