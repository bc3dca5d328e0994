#pragma once

#include "engine/base/Rect.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/RasterWorkers.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>

/// The pictures of a start's first frame, as they were rasterised in the run before, kept in a file
/// so that the next start shows its first frame without waiting for them. A picture is used only
/// when its drawing, its scale and its look are those of the run that kept it, and a file that is
/// damaged or from another version is passed over whole. Letters are not kept: they are quick; nor
/// are whole poses, which are drawn part by part until they are made.
class KeptArt {
public:
    struct Picture {
        Rect area;     ///< as `RasterJob::area`
        Bitmap bitmap; ///< extruded, as `RasterJob::bitmap`
    };

    /// Begins to read the file, on a thread of its own, and in the meantime the window can open.
    explicit KeptArt(std::filesystem::path file);
    ~KeptArt();
    KeptArt(const KeptArt&) = delete;
    KeptArt& operator=(const KeptArt&) = delete;

    /// The most that a file of kept art may hold; anything larger is not of the game's making.
    static constexpr std::uintmax_t MostBytes = std::uintmax_t{128} << 20;

    /// The picture kept for this, if there is one. Waits for the reading, and throws what made
    /// the reading fail, such as a lack of memory, once; from then on nothing is found.
    const Picture* Find(const ImageKey& key, float scale);
    /// Remembers a picture that was rasterised afresh, to be kept for the next start.
    void Add(const ImageKey& key, float scale, const Rect& area, const Bitmap& bitmap);
    /// Unless the file held all that was asked for, writes what was, on a thread of its own. Then
    /// everything is let go, and nothing more is found or added.
    void Save();

private:
    struct Entry {
        Picture picture;
        bool isUsed = false;
    };

    static std::string Name(const ImageKey& key, float scale);
    /// On the reader's thread. Keeps what made it fail for the main thread.
    void Read();
    /// The file's bytes; none when there is no file, or when what has its name is no file of a
    /// sane size, which is thrown away so that it is made again.
    std::optional<std::vector<char>> ReadFile() const;
    void Parse(std::span<const char> bytes);
    /// On the writer's thread. A failure only costs the art of the next start.
    void Write(std::vector<std::pair<std::string, Picture>> pictures) const;
    static std::vector<char> Encode(std::vector<std::pair<std::string, Picture>> pictures);
    void WriteFile(const std::vector<char>& bytes) const;
    void WaitForReading();

    std::filesystem::path file;
    std::unordered_map<std::string, Entry> entries;
    bool hasAdded = false;
    bool isClosed = false;
    std::exception_ptr readingFailure;
    std::thread reader;
    std::thread writer;
};
