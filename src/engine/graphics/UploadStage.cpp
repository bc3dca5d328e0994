/*
 * Packs new pictures into a staging texture and later copies them to the atlas on the renderer.
 * Add places each picture on a shelf, writes its pixels and queues a copy; CopyInto plays the
 * queue, then turns to the other stage with empty shelves. It is meant to run once a frame.
 */
#include "engine/graphics/UploadStage.h"

#include <SDL_render.h>

#include <algorithm>

namespace {

SDL_Rect ToSdl(const PixelArea& area)
{
    return {area.x, area.y, area.w, area.h};
}

} // namespace

void UploadStage::Destroy::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

UploadStage::UploadStage(SDL_Renderer* renderer, const MakeTexture& make) : renderer(renderer)
{
    for (auto& stage : stages)
        stage.reset(make(Side, Side));
}

UploadStage::~UploadStage() = default;

std::optional<UploadStage::Staged> UploadStage::Add(const PixelArea& target, const WriteRows& write)
{
    if (target.w > Side || target.h > Side)
        return std::nullopt;
    // With 1000 pixels of a shelf used, a picture 40 wide would end at 1040, past 1024, so it
    // starts a new shelf below the tallest picture so far.
    if (shelfX + target.w > Side) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + target.h > Side)
        return std::nullopt;
    const PixelArea place{shelfX, shelfY, target.w, target.h};
    shelfX += target.w;
    shelfHeight = std::max(shelfHeight, target.h);
    SDL_Texture* const stage = stages[static_cast<std::size_t>(current)].get();
    write(stage, place);
    copies.push_back({place, target});
    return Staged{stage, place};
}

void UploadStage::CopyInto(SDL_Texture* atlas)
{
    if (!copies.empty()) {
        SDL_Texture* const stage = stages[static_cast<std::size_t>(current)].get();
        SDL_Texture* const target = SDL_GetRenderTarget(renderer);
        // Blending is off during the copy so that transparent pixels replace what the atlas held
        // instead of mixing with it. The old mode and render target are put back afterwards.
        SDL_BlendMode blending{};
        SDL_GetTextureBlendMode(stage, &blending);
        SDL_SetTextureBlendMode(stage, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer, atlas);
        for (const Copy& copy : copies) {
            const SDL_Rect from = ToSdl(copy.from), to = ToSdl(copy.to);
            SDL_RenderCopy(renderer, stage, &from, &to);
        }
        SDL_SetRenderTarget(renderer, target);
        SDL_SetTextureBlendMode(stage, blending);
        copies.clear();
    }
    // The stage changes even when nothing was queued, which keeps the turns in step with the
    // calls.
    current = (current + 1) % Stages;
    shelfX = shelfY = shelfHeight = 0;
}
