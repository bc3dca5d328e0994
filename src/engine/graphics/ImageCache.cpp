#include "engine/graphics/ImageCache.h"

#include "engine/animation/FigureModel.h"
#include "engine/base/Log.h"
#include "engine/graphics/KeptArt.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

/// The atlas starts small, for a title needs little, and grows as the art needs room: two cells,
/// for the title's letters and boxes and for its picture of less than a cell, while a picture
/// larger than a cell has a texture of its own of its own size until the atlas grows.
constexpr int FirstAtlasWidth = 1024;
constexpr int FirstAtlasHeight = 512;
constexpr std::size_t OwnTextureBudget = 64 << 20;
/// A picture with a texture of its own lets it go once it has not been shown for this many frames,
/// looked at this often: most are effects at their largest, or art that found the atlas full at a
/// busy moment, seen for a moment and held whole by the graphics driver meanwhile.
constexpr std::uint64_t OwnTextureUnusedFrames = 120;
constexpr std::uint64_t LookForUnusedTexturesEvery = 30;
/// A changed number must not flicker, so a frame makes its own letters for this long.
constexpr auto LetterBudget = 12ms;
/// A box whose corner is not made yet is drawn as well from triangles, so corners take less: a
/// growing popup asks for new ones at every frame, and must leave the time to its letters.
constexpr auto CornerBudget = 1ms;
/// A picture of at least this many pixels takes the workers long enough to make that a frame
/// showing it for the first time waits for it.
constexpr std::size_t LargePixels = 300 * 300;
/// The pixels kept of large pictures that are made again and again, in bytes.
constexpr std::size_t SpareBudget = 4 << 20;
/// A large picture that takes the workers longer than this to make would hold back the frames that
/// show it for longer than a frame waits for its art, each time that it is made: its pixels are
/// kept from its first making, like those of a skill's phoenix, which takes them 40 to 60 ms.
constexpr auto SlowToMake = 20ms;
/// A large picture that comes back at a steady pace is made this long before it is next due: the
/// workers make it when nothing else waits, and the phoenix of a skill takes them up to a tenth of
/// a second on a busy machine, with the rest of its cast's effects queued beside it.
constexpr auto RecurringLead = 2s;
/// Nor is one wanted again sooner than this counted as coming back: the atlas held it meanwhile.
constexpr auto ShortestRecurrence = 3s;
/// A picture that has missed this many of its showings in a row is no longer made ahead.
constexpr int MostMissedShowings = 2;
/// The large pictures followed for their pace, those wanted longest ago given up first.
constexpr std::size_t MostRecurring = 32;
/// What a frame does not upload in this long waits for the next.
constexpr auto UploadBudget = 3ms;
/// Lines of letters, such as damage numbers, are seldom seen twice, nor are the corners of a box
/// that grows, nor many poses: those that the atlas has let go are forgotten this often, in frames.
constexpr std::uint64_t ForgetLinesEvery = 600;
/// The order that bitmaps hold their pixels in.
constexpr Uint32 BitmapFormat = SDL_PIXELFORMAT_ARGB8888;
/// Textures hold their bytes in the order red, green, blue, alpha where the driver offers it,
/// which Mesa's software driver copies as they are; given our bitmaps' order, it turns each pixel
/// itself, a dozen times slower.
constexpr Uint32 DriverFormat = SDL_PIXELFORMAT_ABGR8888;
/// Pixels turned to the textures' order at a time; a large picture goes up in bands of rows.
constexpr std::size_t UploadPixels = 64 * 1024;

/// The largest atlas that the driver allows, of at most this size.
std::pair<int, int> LargestAtlasFor(SDL_Renderer* renderer, int width, int height)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return {std::min(width, info.max_texture_width), std::min(height, info.max_texture_height)};
}

std::uint32_t TextureFormatOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return ImageCache::TextureFormatFor(info);
}

float Mismatch(float scale, float wanted)
{
    return scale > wanted ? scale / wanted : wanted / scale;
}

/// From 0xAARRGGBB to 0xAABBGGRR.
void SwapRedAndBlue(std::span<const std::uint32_t> from, std::uint32_t* to)
{
    for (const std::uint32_t pixel : from)
        *to++ = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

} // namespace

void ImageCache::DestroyTexture::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

std::size_t ImageCache::HashKey::operator()(const ImageKey& key) const
{
    const auto source = reinterpret_cast<std::uintptr_t>(
        key.partId ? static_cast<const void*>(key.partId) : key.sprite);
    return source * 31 + (std::size_t{key.code} << 10) + (std::size_t{key.outline} << 2) +
        static_cast<std::size_t>(key.look) + std::hash<std::uint64_t>{}(key.corner) +
        (reinterpret_cast<std::uintptr_t>(key.clip) ^ key.poseStep) * 0x9E3779B97F4A7C15u +
        // Nearly every key has no letters, and hashing none still reads through the bytes' hash.
        (key.letters.empty() ? 0 : std::hash<std::u32string>{}(key.letters));
}

std::uint32_t ImageCache::TextureFormatFor(const SDL_RendererInfo& info)
{
    const auto count =
        std::min<std::size_t>(info.num_texture_formats, std::size(info.texture_formats));
    const auto formats = std::span(info.texture_formats).first(count);
    // Where the driver does not offer it, SDL would turn the pixels back for it at each upload.
    return std::ranges::find(formats, DriverFormat) != formats.end() ? DriverFormat : BitmapFormat;
}

ImageCache::ImageCache(SDL_Renderer* renderer, int largestWidth, int largestHeight)
    : renderer(renderer), textureFormat(TextureFormatOf(renderer)),
      packer(FirstAtlasWidth, FirstAtlasHeight,
          LargestAtlasFor(renderer, largestWidth, largestHeight).first,
          LargestAtlasFor(renderer, largestWidth, largestHeight).second)
{
    atlas = MakeTexture(packer.TextureWidth(), packer.TextureHeight(), SDL_TEXTUREACCESS_TARGET);
    Bitmap block(4, 4);
    std::ranges::fill(block.pixels, 0xFFFFFFFF);
    Raster raster;
    Upload(block, raster);
    white = raster.image;
}

ImageCache::~ImageCache() = default;

ImageCache::Texture ImageCache::MakeTexture(int width, int height, int access) const
{
    Texture texture(SDL_CreateTexture(renderer, textureFormat, access, width, height));
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0)
        throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void ImageCache::BeginFrame(std::chrono::steady_clock::time_point frameTime)
{
    ++frame;
    now = frameTime;
    retiredAtlases.clear();
    spentOnLetters = {};
    spentOnCorners = {};
    packer.Touch(0, frame); // The white block lives in the first cell.
    UploadFinished(std::chrono::steady_clock::now() + UploadBudget);
    if (ownBytes > OwnTextureBudget)
        DropStaleTextures(1, true);
    else if (ownBytes > 0 && frame % LookForUnusedTexturesEvery == 0)
        DropStaleTextures(OwnTextureUnusedFrames, false);
    if (frame % ForgetLinesEvery == 0)
        ForgetLines();
    PrepareRecurring();
}

void ImageCache::NoteWanted(
    const ImageKey& key, float scale, std::chrono::steady_clock::time_point when, bool isNew)
{
    const auto known = std::ranges::find_if(
        recurring, [&](const Recurring& it) { return it.scale == scale && it.key == key; });
    if (known == recurring.end()) {
        if (!isNew)
            return;
        if (recurring.size() >= MostRecurring)
            recurring.erase(std::ranges::min_element(recurring, {}, &Recurring::shown));
        recurring.push_back({.key = key, .scale = scale, .shown = when});
        return;
    }
    const auto since = when - known->shown;
    if (since < ShortestRecurrence)
        return;
    // Much later than its pace, it missed a showing or more, and keeps the pace it had.
    if (known->interval == std::chrono::steady_clock::duration{} || since < known->interval * 3 / 2)
        known->interval = since;
    known->shown = when;
}

void ImageCache::PrepareRecurring()
{
    // Given up once the last showing that it may miss is well past.
    std::erase_if(recurring, [this](const Recurring& it) {
        return it.interval > std::chrono::steady_clock::duration{} &&
            now - it.shown > it.interval * MostMissedShowings + RecurringLead;
    });
    const bool isOwnFull = ownBytes > OwnTextureBudget;
    heldBytes = 0;
    for (Recurring& it : recurring) {
        if (it.interval == std::chrono::steady_clock::duration{} || now < it.shown)
            continue;
        const auto missed = (now - it.shown) / it.interval;
        const auto next = it.shown + it.interval * (missed + 1);
        const bool isDue = missed < MostMissedShowings && next - now <= RecurringLead;
        // Made ahead for a showing that has not come yet, or has only just passed: kept from the
        // atlas's emptyings and from the letting go of textures of their own until then.
        const bool isAwaited = it.preparedFor != std::chrono::steady_clock::time_point{} &&
            (it.preparedFor == next || now < it.preparedFor + RecurringLead);
        if (!isDue && !isAwaited)
            continue;
        Entry& entry = entries[it.key];
        const auto raster = std::ranges::find(entry.rasters, it.scale, &Raster::scale);
        if (raster != entry.rasters.end()) {
            // Once textures of their own are past their budget, one is let go as any other is.
            if (!raster->ownTexture || !isOwnFull) {
                raster->held = frame;
                heldBytes += raster->ownBytes;
            }
            if (raster->cell >= 0)
                packer.Touch(raster->cell, frame);
            // Kept since its last showing, it is followed at its next as if made again for it.
            if (isDue && it.preparedFor != next)
                raster->unseen = true;
        } else if (isDue && it.preparedFor != next) {
            Prepare(it.key, it.scale);
        }
        if (isDue)
            it.preparedFor = next;
    }
}

void ImageCache::UploadFinished(std::chrono::steady_clock::time_point deadline)
{
    while (const std::optional<RasterJob> job = workers.TakeFinished()) {
        --pendingCount;
        Store(*job);
        if (std::chrono::steady_clock::now() > deadline)
            break;
    }
}

std::optional<AtlasImage> ImageCache::Find(const ImageKey& key, float scale)
{
    Entry& entry = entries[key];
    auto best = std::ranges::find(entry.rasters, scale, &Raster::scale);
    if (best == entry.rasters.end()) {
        Request(entry, key, scale);
        // A line of letters is placed in whole pixels of its own size, and a whole pose is drawn
        // only at its own scale, part by part until then.
        if (!key.letters.empty() || key.figure)
            return std::nullopt;
        best = std::ranges::min_element(
            entry.rasters, {}, [scale](const Raster& it) { return Mismatch(it.scale, scale); });
        if (best == entry.rasters.end())
            return std::nullopt;
    }
    const bool isFirstToday = best->used != frame;
    best->used = frame;
    if (best->unseen) {
        best->unseen = false;
        NoteWanted(key, best->scale, now, false);
    }
    if (best->cell >= 0)
        packer.Touch(best->cell, frame);
    const AtlasImage image = best->image;
    if (key.figure && isFirstToday)
        KeepParts(entry, key, scale);
    return image;
}

void ImageCache::KeepParts(Entry& pose, const ImageKey& key, float scale)
{
    if (pose.parts.empty()) {
        for (const FigureModel::Part& part : key.figure->Parts()) {
            if (!part.isMarker) {
                const ImageKey partKey{.sprite = key.sprite, .partId = &part.id, .look = key.look};
                pose.parts.push_back(&*entries.try_emplace(partKey).first);
            }
        }
    }
    for (auto* const part : pose.parts) {
        Entry& entry = part->second;
        const auto raster = std::ranges::find(entry.rasters, scale, &Raster::scale);
        if (raster == entry.rasters.end()) {
            Request(entry, part->first, scale);
            continue;
        }
        raster->used = frame;
        if (raster->cell >= 0)
            packer.Touch(raster->cell, frame);
    }
}

bool ImageCache::IsPending(const ImageKey& key) const
{
    const auto entry = entries.find(key);
    return entry != entries.end() && entry->second.pending;
}

bool ImageCache::Prepare(const ImageKey& key, float scale)
{
    Entry& entry = entries[key];
    if (entry.pending)
        return entry.ahead;
    if (entry.failed ||
        std::ranges::find(entry.rasters, scale, &Raster::scale) != entry.rasters.end())
        return true;
    if (const KeptArt::Picture* picture = kept ? kept->Find(key, scale) : nullptr) {
        Place(entry, scale, picture->area, picture->bitmap);
        return true;
    }
    // Made again, it would be kept a second time beside its spare.
    if (const Spare* spare = entry.made > 0 ? FindSpare(key, scale) : nullptr) {
        Place(entry, scale, spare->area, spare->bitmap, spare->cover);
        entry.rasters.back().unseen = true;
        return true;
    }
    entry.pending = true;
    entry.ahead = true;
    ++pendingCount;
    workers.AddAhead({key, scale});
    return true;
}

void ImageCache::Request(Entry& entry, const ImageKey& key, float scale)
{
    // Asked for by a frame, a large picture is waited for, or shown meanwhile at another scale.
    const bool isWaitedFor = key.sprite && !key.partId && !key.figure;
    if (entry.pending && std::exchange(entry.ahead, false)) {
        workers.Hurry(key);
        if (isWaitedFor)
            entry.waitedSince = now;
    }
    if (entry.pending || entry.failed)
        return;
    if (const KeptArt::Picture* picture = kept ? kept->Find(key, scale) : nullptr) {
        Place(entry, scale, picture->area, picture->bitmap);
        return;
    }
    if (const Spare* spare = entry.made > 0 ? FindSpare(key, scale) : nullptr) {
        Place(entry, scale, spare->area, spare->bitmap, spare->cover);
        return;
    }
    RasterJob job{key, scale};
    const bool isCorner = key.corner != 0;
    auto& spent = isCorner ? spentOnCorners : spentOnLetters;
    if (!key.sprite && key.letters.empty() && spent < (isCorner ? CornerBudget : LetterBudget)) {
        const auto start = std::chrono::steady_clock::now();
        job.Run();
        Store(job);
        spent += std::chrono::steady_clock::now() - start;
        return;
    }
    entry.pending = true;
    if (isWaitedFor)
        entry.waitedSince = now;
    ++pendingCount;
    workers.Add(std::move(job));
}

bool ImageCache::FinishPending()
{
    workers.WaitUntilIdle();
    return pendingCount > 0;
}

bool ImageCache::WaitForAskedFor(std::chrono::steady_clock::time_point deadline)
{
    return workers.WaitForWaitedFor(deadline);
}

void ImageCache::Store(const RasterJob& job)
{
    Entry& entry = entries[job.key];
    entry.pending = false;
    const bool wasAhead = std::exchange(entry.ahead, false);
    const auto waitedSince = std::exchange(entry.waitedSince, {});
    if (!job.error.empty()) {
        entry.failed = true;
        Log::Error("{}", job.error);
        return;
    }
    if (kept)
        kept->Add(job.key, job.scale, job.area, job.bitmap);
    if (job.key.sprite && job.bitmap.pixels.size() >= LargePixels) {
        entry.made = static_cast<std::uint8_t>(std::min(entry.made + 1, 2));
        if (entry.made > 1 || job.took >= SlowToMake)
            KeepSpare(job);
    }
    if (job.key.sprite && job.bitmap.pixels.size() >= LargePixels &&
        waitedSince != std::chrono::steady_clock::time_point{})
        NoteWanted(job.key, job.scale, waitedSince, true);
    Place(entry, job.scale, job.area, job.bitmap, job.cover);
    entry.rasters.back().unseen = wasAhead;
}

void ImageCache::KeepSpare(const RasterJob& job)
{
    const auto bytesOf = [](const Spare& it) {
        return it.bitmap.pixels.size() * sizeof(it.bitmap.pixels[0]);
    };
    if (job.bitmap.pixels.size() * sizeof(job.bitmap.pixels[0]) > SpareBudget)
        return;
    const auto same = std::ranges::find_if(
        spares, [&](const Spare& it) { return it.scale == job.scale && it.key == job.key; });
    if (same != spares.end()) {
        spareBytes -= bytesOf(*same);
        spares.erase(same);
    }
    spares.push_back({job.key, job.scale, job.area, job.bitmap, job.cover, frame, job.took});
    spareBytes += bytesOf(spares.back());
    // What is quickest to make again goes first, the new one among them: the slowest are those
    // that frames would be held for longest.
    while (spareBytes > SpareBudget) {
        const auto quickest = std::ranges::min_element(spares, {}, &Spare::took);
        spareBytes -= bytesOf(*quickest);
        spares.erase(quickest);
    }
}

const ImageCache::Spare* ImageCache::FindSpare(const ImageKey& key, float scale)
{
    const auto spare = std::ranges::find_if(
        spares, [&](const Spare& it) { return it.scale == scale && it.key == key; });
    if (spare == spares.end())
        return nullptr;
    spare->used = frame;
    return &*spare;
}

void ImageCache::Place(Entry& entry, float scale, const Rect& area, const Bitmap& bitmap,
    std::shared_ptr<const InkCover> cover)
{
    Raster raster{.scale = scale, .image = {.area = area}, .used = frame};
    if (!bitmap.pixels.empty()) {
        Upload(bitmap, raster);
        raster.image.cover = std::move(cover);
    }
    if (raster.cell >= 0)
        entriesInCell[raster.cell].push_back(&entry);
    entry.rasters.push_back(std::move(raster));
}

void ImageCache::Keep(std::unique_ptr<KeptArt> art)
{
    kept = std::move(art);
}

void ImageCache::StopKeeping()
{
    if (kept)
        kept->Save();
}

void ImageCache::Upload(const Bitmap& bitmap, Raster& raster)
{
    SDL_Rect target{0, 0, bitmap.width, bitmap.height};
    Vec2 textureSize{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    if (const auto slot = packer.Allocate(bitmap.width, bitmap.height, frame)) {
        if (slot->grew)
            GrowAtlas();
        emptiedCells += static_cast<int>(slot->emptiedCells.size());
        for (const int cell : slot->emptiedCells) {
            const auto inCell = entriesInCell.find(cell);
            if (inCell == entriesInCell.end())
                continue;
            for (Entry* entry : inCell->second)
                std::erase_if(entry->rasters, [cell](const Raster& it) { return it.cell == cell; });
            entriesInCell.erase(inCell);
        }
        target.x = slot->x;
        target.y = slot->y;
        textureSize = {
            static_cast<float>(packer.TextureWidth()), static_cast<float>(packer.TextureHeight())};
        raster.cell = slot->cell;
        raster.image.texture = atlas.get();
    } else {
        raster.ownTexture = MakeTexture(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
        raster.ownBytes = bitmap.pixels.size() * sizeof(std::uint32_t);
        raster.image.texture = raster.ownTexture.get();
        ownBytes += raster.ownBytes;
    }
    UploadRows(raster.image.texture, target, bitmap);
    raster.image.opaque =
        std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    raster.image.uv = {static_cast<float>(target.x + 1) / textureSize.x,
        static_cast<float>(target.y + 1) / textureSize.y,
        static_cast<float>(target.w - 2) / textureSize.x,
        static_cast<float>(target.h - 2) / textureSize.y};
}

void ImageCache::UploadRows(SDL_Texture* texture, const SDL_Rect& target, const Bitmap& bitmap)
{
    if (textureFormat == BitmapFormat) {
        SDL_UpdateTexture(texture, &target, bitmap.pixels.data(), bitmap.width * 4);
        return;
    }
    const auto width = static_cast<std::size_t>(bitmap.width);
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, UploadPixels / width));
    const std::size_t bandPixels =
        std::min(bitmap.pixels.size(), static_cast<std::size_t>(bandRows) * width);
    // Grown only to what a band takes, not twice what it held, as growing a vector would.
    if (turned.capacity() < bandPixels)
        turned.reserve(std::max(bandPixels, UploadPixels));
    turned.resize(bandPixels);
    for (int row = 0; row < bitmap.height; row += bandRows) {
        const int rows = std::min(bandRows, bitmap.height - row);
        SwapRedAndBlue(std::span(bitmap.pixels)
                           .subspan(static_cast<std::size_t>(row) * width,
                               static_cast<std::size_t>(rows) * width),
            turned.data());
        const SDL_Rect band{target.x, target.y + row, target.w, rows};
        SDL_UpdateTexture(texture, &band, turned.data(), bitmap.width * 4);
    }
}

void ImageCache::GrowAtlas()
{
    const int width = packer.TextureWidth();
    const int height = packer.TextureHeight();
    Texture grown = MakeTexture(width, height, SDL_TEXTUREACCESS_TARGET);
    int widthBefore = 0;
    int heightBefore = 0;
    SDL_QueryTexture(atlas.get(), nullptr, nullptr, &widthBefore, &heightBefore);

    // Copied as it stands, to the same place.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blending{};
    SDL_GetTextureBlendMode(atlas.get(), &blending);
    SDL_SetTextureBlendMode(atlas.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer, grown.get());
    const SDL_Rect area{0, 0, widthBefore, heightBefore};
    SDL_RenderCopy(renderer, atlas.get(), &area, &area);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(atlas.get(), blending);

    const float narrow = static_cast<float>(widthBefore) / static_cast<float>(width);
    const float shorten = static_cast<float>(heightBefore) / static_cast<float>(height);
    const auto move = [&](AtlasImage& image) {
        image.texture = grown.get();
        image.uv = {
            image.uv.x * narrow, image.uv.y * shorten, image.uv.w * narrow, image.uv.h * shorten};
    };
    move(white);
    for (auto& [key, entry] : entries) {
        for (Raster& raster : entry.rasters) {
            if (raster.cell >= 0)
                move(raster.image);
        }
    }
    // What this frame has already drawn from the old one is still to be handed to the driver.
    retiredAtlases.push_back(std::exchange(atlas, std::move(grown)));
}

ImageCache::AtlasShare ImageCache::AtlasShareOf(std::uint64_t recentFrames) const
{
    AtlasShare share;
    const auto width = static_cast<float>(packer.TextureWidth());
    const auto height = static_cast<float>(packer.TextureHeight());
    for (const auto& [key, entry] : entries) {
        const auto latest = std::ranges::max_element(entry.rasters, {}, &Raster::used);
        for (const Raster& raster : entry.rasters) {
            if (raster.cell < 0)
                continue;
            const auto pixels =
                static_cast<std::int64_t>(std::lround(raster.image.uv.w * width) + 2) *
                static_cast<std::int64_t>(std::lround(raster.image.uv.h * height) + 2);
            std::int64_t& kind = !key.letters.empty() || (!key.sprite && key.corner == 0)
                ? share.letters
                : key.corner != 0 ? share.corners
                : key.figure      ? share.poses
                : key.partId      ? share.parts
                                  : share.sprites;
            kind += pixels;
            share.unshown += raster.used + recentFrames < frame ? pixels : 0;
            share.otherScales += raster.scale != latest->scale ? pixels : 0;
        }
    }
    return share;
}

void ImageCache::ForgetLines()
{
    std::erase_if(entries, [](const auto& entry) {
        return (!entry.first.letters.empty() || entry.first.corner != 0 || entry.first.figure) &&
            entry.second.rasters.empty() && !entry.second.pending;
    });
}

void ImageCache::DropStaleTextures(std::uint64_t unusedFrames, bool isOverBudget)
{
    for (auto& [key, entry] : entries) {
        std::erase_if(entry.rasters, [this, unusedFrames, isOverBudget](const Raster& raster) {
            // Held for its next showing, it stays, unless textures of their own are past their
            // budget.
            const std::uint64_t last =
                isOverBudget ? raster.used : std::max(raster.used, raster.held);
            const bool isStale = raster.ownTexture && last + unusedFrames < frame;
            ownBytes -= isStale ? raster.ownBytes : 0;
            return isStale;
        });
    }
}
