#pragma once

#include "engine/base/Rect.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/RasterWorkers.h"

#include <filesystem>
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

    /// The picture kept for this, if there is one. Waits for the reading.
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
    void Read();
    void Write(std::vector<std::pair<std::string, Picture>> pictures) const;
    void WaitForReading();

    std::filesystem::path file;
    std::unordered_map<std::string, Entry> entries;
    bool hasAdded = false;
    bool isClosed = false;
    std::thread reader;
    std::thread writer;
};
