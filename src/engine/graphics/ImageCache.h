#pragma once

#include "engine/graphics/AtlasPacker.h"
#include "engine/graphics/RasterWorkers.h"

#include <chrono>
#include <memory>
#include <unordered_map>

class KeptArt;
struct InkCover;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_RendererInfo;
struct SDL_Texture;

/// Rasterised art on the graphics card.
struct AtlasImage {
    SDL_Texture* texture = nullptr; ///< null when there is no ink
    Rect uv;
    Rect area; ///< what it covers, in units of the drawing or of the font size
    /// Every pixel of it, and of the edge round it that filtering reads, is fully covered: drawn
    /// with an opaque tint, it hides what lies under it and needs no blending.
    bool opaque = false;
    /// Where it has ink, when that is enough less than its box to be drawn alone; else null.
    std::shared_ptr<const InkCover> cover;
};

/// Keeps art on the graphics card at the scales it is shown at. Nearly everything shares one
/// texture, so a frame takes few draw calls; what has not been shown for longest makes room.
class ImageCache {
public:
    /// The battle shows about 12 million pixels of art in ten seconds at 720x1280, its effects at
    /// each of their sizes among them, and more in a larger window. A smaller atlas lets more of
    /// it go and makes it again, which shows as long frames, and a window can grow after the atlas.
    static constexpr int LargestAtlasSize = 4096;

    /// The atlas grows to a square of `LargestAtlasSize`.
    explicit ImageCache(SDL_Renderer* renderer) : ImageCache(renderer, LargestAtlasSize) {}
    /// The atlas grows to a square of `largestSide`.
    ImageCache(SDL_Renderer* renderer, int largestSide)
        : ImageCache(renderer, largestSide, largestSide)
    {
    }
    /// The atlas grows to `largestWidth` by `largestHeight`, or to what the graphics card allows
    /// if less.
    ImageCache(SDL_Renderer* renderer, int largestWidth, int largestHeight);
    /// The order of bytes that textures are made in on a driver with these formats.
    static std::uint32_t TextureFormatFor(const SDL_RendererInfo& info);
    ~ImageCache();

    /// Uploads what the workers have finished, or as much of it as a frame has time for, and has
    /// the large pictures that come back at a steady pace made ahead of their time. `now` is the
    /// frame's time.
    void BeginFrame(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
    void UploadFinished(std::chrono::steady_clock::time_point deadline);

    /// The image at `scale`. While that is being made, the nearest scale there is, or none; none
    /// for a line of letters.
    std::optional<AtlasImage> Find(const ImageKey& key, float scale);
    /// Has the image made at `scale` while the workers have nothing else to do, unless it is there
    /// at that scale or being made: for a screen that may open, so that it finds its art. False
    /// when it is being made at another scale, and is to be asked for again later.
    bool Prepare(const ImageKey& key, float scale);
    /// Whether it is still being made, at any scale.
    bool IsPending(const ImageKey& key) const;
    /// Plain white, for shapes.
    const AtlasImage& White() const { return white; }

    /// Waits for the workers. False when there was nothing to wait for.
    bool FinishPending();
    /// Waits until the workers have made all that frames asked for, or until `deadline`. True
    /// when they have, and what they made is still to go up.
    bool WaitForAskedFor(std::chrono::steady_clock::time_point deadline);
    /// Takes the pictures that it holds in place of rasterising them, and adds to it those that
    /// are rasterised, until told to stop.
    void Keep(std::unique_ptr<KeptArt> art);
    void StopKeeping();
    /// Hands back to the system, on a worker's thread, the memory that was freed and is kept.
    void GiveBackMemory() { workers.GiveBack(); }
    /// The atlas's size, in pixels.
    int AtlasWidth() const { return packer.TextureWidth(); }
    int AtlasHeight() const { return packer.TextureHeight(); }
    /// The atlas's cells that hold anything, and the pixels that its art takes in them.
    int AtlasCellsUsed() const { return packer.UsedCells(); }
    std::int64_t AtlasPixelsUsed() const { return packer.UsedPixels(); }
    /// The bytes of the textures that pictures too large for the atlas, or that found it full, have
    /// of their own.
    std::size_t OwnTextureBytes() const { return ownBytes; }
    /// The bytes of the textures of their own held for their next showing, as of the last frame.
    std::size_t HeldBytes() const { return heldBytes; }
    /// How many times a cell of the atlas has been emptied to make room, since the start.
    int EmptiedCells() const { return emptiedCells; }
    /// What the atlas's pictures are, in pixels with their edges, for finding what fills it.
    struct AtlasShare {
        std::int64_t letters = 0; ///< single letters and lines of them
        std::int64_t corners = 0; ///< of rounded boxes
        std::int64_t poses = 0;   ///< whole poses of figures
        std::int64_t parts = 0;   ///< figures' parts
        std::int64_t sprites = 0;
        /// Of all those: not shown in the last `recentFrames` frames.
        std::int64_t unshown = 0;
        /// Of all those: at a scale other than the one that its picture was last shown at.
        std::int64_t otherScales = 0;
    };
    AtlasShare AtlasShareOf(std::uint64_t recentFrames) const;

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, DestroyTexture>;

    struct Raster {
        float scale = 1;
        AtlasImage image;
        int cell = -1;
        Texture ownTexture; ///< of a picture too large for the atlas
        std::size_t ownBytes = 0;
        std::uint64_t used = 0;
        /// The last frame that held it for its next showing: a texture of its own is not let go
        /// until then, unless textures of their own are past their budget.
        std::uint64_t held = 0;
        bool unseen = false; ///< made ahead, and not shown yet
    };
    struct Entry {
        std::vector<Raster> rasters;
        /// Of a whole pose: its figure's parts, which it keeps at its own scale, so that when the
        /// figure moves on to a step not made yet it is drawn part by part at once.
        std::vector<std::pair<const ImageKey, Entry>*> parts;
        bool pending = false;
        bool failed = false;
        /// Being made ahead, since nobody has asked for it yet.
        bool ahead = false;
        /// Times that a large picture of it was made.
        std::uint8_t made = 0;
        /// Since when a frame has asked for it.
        std::chrono::steady_clock::time_point waitedSince{};
    };
    struct HashKey {
        std::size_t operator()(const ImageKey& key) const;
    };
    /// A large picture that the atlas let go once and was asked for again, such as a skill's
    /// effect seen every few seconds: its pixels are kept, so that it goes up again at once.
    struct Spare {
        ImageKey key;
        float scale = 1;
        Rect area;
        Bitmap bitmap;
        std::shared_ptr<const InkCover> cover;
        std::uint64_t used = 0;
        std::chrono::steady_clock::duration took{}; ///< to make
    };
    /// A large picture that frames waited for and that comes back at a steady pace, like a skill's
    /// effect at each cast: the atlas lets it go between its showings, and it is made again ahead
    /// of the next, so that no frame waits for it.
    struct Recurring {
        ImageKey key;
        float scale = 1;
        std::chrono::steady_clock::time_point shown; ///< when it was last wanted
        std::chrono::steady_clock::duration interval{};
        std::chrono::steady_clock::time_point preparedFor{}; ///< the showing it was made ahead for
    };

    Texture MakeTexture(int width, int height, int access) const;
    void Request(Entry& entry, const ImageKey& key, float scale);
    /// Marks the parts of a whole pose as shown at `scale`, and asks again for those let go.
    void KeepParts(Entry& pose, const ImageKey& key, float scale);
    void Store(const RasterJob& job);
    /// Keeps the pixels of a large picture made a second time, or so slow to make that a frame
    /// would be held for it again, letting go of those quickest to make beyond a budget.
    void KeepSpare(const RasterJob& job);
    const Spare* FindSpare(const ImageKey& key, float scale);
    /// Notes that a large picture is wanted now, and how long after it was last.
    void NoteWanted(
        const ImageKey& key, float scale, std::chrono::steady_clock::time_point when, bool isNew);
    /// Has those due soon made, and forgets those that stopped coming back.
    void PrepareRecurring();
    void Place(Entry& entry, float scale, const Rect& area, const Bitmap& bitmap,
        std::shared_ptr<const InkCover> cover = nullptr);
    void Upload(const Bitmap& bitmap, Raster& raster);
    /// Hands the pixels to the texture in its own order: in bands of rows when they are turned.
    void UploadRows(SDL_Texture* texture, const SDL_Rect& target, const Bitmap& bitmap);
    void GrowAtlas();
    /// Lets go of the textures of their own that have not been shown for more than this many
    /// frames, and of those held for their next showing when past their budget.
    void DropStaleTextures(std::uint64_t unusedFrames, bool isOverBudget);
    /// Drops what it knew of lines of letters and corners of boxes that it no longer holds.
    void ForgetLines();

    SDL_Renderer* renderer;
    std::uint32_t textureFormat; ///< that of every texture made here, as SDL names it
    AtlasPacker packer;
    Texture atlas;
    std::vector<Texture> retiredAtlases;
    AtlasImage white;
    std::unordered_map<ImageKey, Entry, HashKey> entries;
    /// The entries with a raster in each cell of the atlas: a cell holds many small pictures.
    std::unordered_map<int, std::vector<Entry*>> entriesInCell;
    std::uint64_t frame = 0;
    std::chrono::steady_clock::time_point now{};
    std::size_t ownBytes = 0;
    int pendingCount = 0;
    int emptiedCells = 0;
    std::chrono::steady_clock::duration spentOnLetters{};
    std::chrono::steady_clock::duration spentOnCorners{};
    RasterWorkers workers;
    std::unique_ptr<KeptArt> kept;
    std::vector<std::uint32_t> turned; ///< pixels on their way to a texture
    std::vector<Spare> spares;
    std::size_t spareBytes = 0;
    std::vector<Recurring> recurring;
    std::size_t heldBytes = 0;
};
