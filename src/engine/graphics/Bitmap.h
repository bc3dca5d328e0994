#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// Pixels in memory: rows of 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< where the top left pixel lies, from the origin of what was rasterised
    int top = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height);

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// Cut down to what has ink, with a clear pixel all round; empty when nothing has.
    Bitmap Trimmed() const;
    /// One pixel larger on each side, repeating the edge, so that filtering reads no neighbour.
    Bitmap Extruded() const;
    void MakeGrey();
    /// Swaps light for dark. Added onto the picture itself, the result is a white silhouette.
    void Invert();

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
