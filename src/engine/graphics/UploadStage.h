#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

/// A part of a texture, in pixels.
struct PixelArea {
    int x = 0, y = 0, w = 0, h = 0;
};

/// Where new pictures go on their way to the atlas. A software driver still rasterises the frame
/// before while the next one begins, and writing pixels into a texture that a queued draw reads
/// makes the writer wait for all of it. So pixels go into a staging texture that no queued draw
/// reads, the frame's draws may take them from there, and the driver itself copies them into the
/// atlas before the next frame draws, in order behind the draws before and with nobody waiting.
class UploadStage {
public:
    static constexpr int Side = 1024;
    /// A stage is written again only after this many frames, by when its draws are long done.
    static constexpr int Stages = 2;

    using MakeTexture = std::function<SDL_Texture*(int width, int height)>;
    /// Hands pixels to a part of a texture.
    using WriteRows = std::function<void(SDL_Texture* texture, const PixelArea& target)>;

    UploadStage(SDL_Renderer* renderer, const MakeTexture& make);
    ~UploadStage();
    UploadStage(const UploadStage&) = delete;
    UploadStage& operator=(const UploadStage&) = delete;

    struct Staged {
        SDL_Texture* texture = nullptr;
        PixelArea place; ///< in the stage
    };
    /// Writes a picture bound for `target` in the atlas into this frame's stage. None when the
    /// stage has no room left this frame.
    std::optional<Staged> Add(const PixelArea& target, const WriteRows& write);
    /// Has the driver copy what was staged into the atlas, in the order it was added, and moves on
    /// to the next stage.
    void CopyInto(SDL_Texture* atlas);

private:
    struct Copy {
        PixelArea from;
        PixelArea to;
    };
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };

    SDL_Renderer* renderer;
    std::array<std::unique_ptr<SDL_Texture, Destroy>, Stages> stages;
    int current = 0;
    // Shelves, filled left to right and top to bottom.
    int shelfY = 0, shelfHeight = 0, shelfX = 0;
    std::vector<Copy> copies;
};
