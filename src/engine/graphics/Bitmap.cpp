/*
 * Crops, pads, recolours and saves pixels held in memory. Cropping and padding build a new picture
 * and leave the source alone, while greying and inverting overwrite the colours in place and keep
 * each alpha. Rows follow each other without gaps, so row y starts at y * width.
 */
#include "engine/graphics/Bitmap.h"

#include "engine/graphics/VectorLibrary.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::uint32_t AlphaMask = 0xFF000000;
constexpr std::uint32_t EachChannel = 0x010101;

} // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height))
{
}

Bitmap Bitmap::Trimmed() const
{
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if ((row[x] & AlphaMask) == 0)
                continue;
            minX = x < minX ? x : minX;
            maxX = x > maxX ? x : maxX;
            minY = y < minY ? y : minY;
            maxY = y;
        }
    }
    if (maxX < 0)
        return {};

    // The bounds are inclusive: ink in columns 4 to 6 gives 6 - 4 + 3 = 5 columns, three of ink
    // and a clear one on either side.
    Bitmap trimmed(maxX - minX + 3, maxY - minY + 3);
    trimmed.left = left + minX - 1;
    trimmed.top = top + minY - 1;
    for (int y = minY; y <= maxY; ++y)
        std::copy_n(
            pixels.begin() + y * width + minX, maxX - minX + 1, &trimmed.At(1, y - minY + 1));
    return trimmed;
}

Bitmap Bitmap::Extruded() const
{
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        // Rows 0 and 1 both copy source row 0, and the last two both copy the last. The source
        // needs at least one pixel.
        const int from = std::clamp(y - 1, 0, height - 1);
        std::copy_n(pixels.begin() + from * width, width, &larger.At(1, y));
        larger.At(0, y) = At(0, from);
        larger.At(width + 1, y) = At(width - 1, from);
    }
    return larger;
}

void Bitmap::MakeGrey()
{
    for (std::uint32_t& pixel : pixels) {
        // The weights add up to 256, so white stays 255 and the grey never exceeds a premultiplied
        // pixel's alpha.
        const std::uint32_t luma =
            ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
        pixel = (pixel & AlphaMask) | luma * EachChannel;
    }
}

void Bitmap::Invert()
{
    // No premultiplied channel exceeds its alpha, so nothing borrows from the next one.
    for (std::uint32_t& pixel : pixels)
        pixel = (pixel & AlphaMask) | ((pixel >> 24) * EachChannel - (pixel & ~AlphaMask));
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const VectorLibrary& library = VectorLibrary::Get();
    std::vector<std::uint32_t> copy = pixels;
    // RGB24 ignores the alpha byte, so translucent pixels are saved as if laid over black.
    cairo_surface_t* surface =
        library.imageSurfaceCreateForData(reinterpret_cast<unsigned char*>(copy.data()),
            CAIRO_FORMAT_RGB24, width, height, width * 4);
    const cairo_status_t status = library.surfaceWriteToPng(surface, file.c_str());
    // Destroyed before the status is checked, so that a failed write does not leak the surface.
    library.surfaceDestroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file.string() + ": " + library.statusToString(status));
}
