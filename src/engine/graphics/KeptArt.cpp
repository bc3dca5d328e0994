/*
 * Keeps rasterised pictures in one file between runs, with one thread to read it and another to
 * write it. The constructor starts the reader, and Find, Add and Save join it before they touch
 * the entries, so no lock is needed. Find marks what it hands out and Add puts in what was
 * missing; Save closes the store and gives the marked pictures to the writer, which works on its
 * own copy. Encode and Parse must agree on the order of the fields: magic, version, count, the
 * pictures, then a checksum of all before it.
 */
#include "engine/graphics/KeptArt.h"

#include "engine/base/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <bit>
#include <cstring>
#include <fstream>
#include <span>

namespace {

constexpr std::uint64_t Magic = 0x3174'7241'7470'654b; // "KeptArt1", read as a number

/// Any change to a kept byte changes this.
std::uint64_t Checksum(std::span<const char> bytes)
{
    std::uint64_t sum = 0xcbf2'9ce4'8422'2325;
    std::size_t at = 0;
    // Whole words first, then what is left byte by byte: 20 bytes make two words and four single
    // bytes. Multiplying by an odd number can be undone, so a change within one word is not lost
    // in later steps.
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        sum = (sum ^ word) * 0x100'0000'01b3;
    }
    for (; at < bytes.size(); ++at)
        sum = (sum ^ static_cast<unsigned char>(bytes[at])) * 0x100'0000'01b3;
    return sum;
}

/// Writes and reads plain numbers and strings in the order given.
class Bytes {
public:
    // Copies the value's own memory, so it suits only plain types without pointers, and the file
    // has this machine's byte order and layout.
    template <class T>
    void Put(const T& value)
    {
        const auto* first = reinterpret_cast<const char*>(&value);
        data.insert(data.end(), first, first + sizeof(T));
    }
    void Put(std::string_view text)
    {
        Put(static_cast<std::uint32_t>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
    }
    // No count is written: the reader works it out from the width and height put before.
    void Put(std::span<const std::uint32_t> pixels)
    {
        const auto* first = reinterpret_cast<const char*>(pixels.data());
        data.insert(data.end(), first, first + pixels.size_bytes());
    }

    std::vector<char> data;
};

class Reader {
public:
    explicit Reader(std::span<const char> bytes) : bytes(bytes) {}

    template <class T>
    bool Get(T& value)
    {
        return Copy(&value, sizeof(T));
    }
    bool Get(std::string& text)
    {
        std::uint32_t size = 0;
        // Compared with what is left, not as `at + size`, which could overflow; `at` never passes
        // the end, so the subtraction cannot wrap.
        if (!Get(size) || size > bytes.size() - at)
            return false;
        text.assign(bytes.data() + at, size);
        at += size;
        return true;
    }
    bool Get(std::vector<std::uint32_t>& pixels, std::size_t count)
    {
        // Checked by division and before the resize, so that a wild count neither overflows nor
        // asks for a huge amount of memory.
        if (count > (bytes.size() - at) / sizeof(std::uint32_t))
            return false;
        pixels.resize(count);
        return Copy(pixels.data(), count * sizeof(std::uint32_t));
    }
    bool IsAtEnd() const { return at == bytes.size(); }

private:
    bool Copy(void* target, std::size_t size)
    {
        if (size > bytes.size() - at)
            return false;
        std::memcpy(target, bytes.data() + at, size);
        at += size;
        return true;
    }

    std::span<const char> bytes;
    std::size_t at = 0;
};

/// What tells one drawing file from another, or from itself after a change.
std::string Stamp(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return {};
    return fmt::format("{}:{}", size, time.time_since_epoch().count());
}

} // namespace

// The thread starts while the members are still being initialised, so `reader` must stay declared
// after `file`, `entries` and `readingFailure`, which Read uses.
KeptArt::KeptArt(std::filesystem::path file) : file(std::move(file)), reader(&KeptArt::Read, this)
{
}

KeptArt::~KeptArt()
{
    // Both threads use this object, and destroying a thread that is still joinable would end the
    // program.
    if (reader.joinable())
        reader.join();
    if (writer.joinable())
        writer.join();
}

std::string KeptArt::Name(const ImageKey& key, float scale)
{
    const std::string stamp = Stamp(key.sprite->file);
    if (stamp.empty())
        return {};
    // The scale goes in by its bits, so only exactly the same one matches: 1.0 gives 3f800000 and
    // 1.5 gives 3fc00000. A drawing changed on disk gets another stamp and so another name.
    return fmt::format("{}|{}|{}|{}|{:08x}", key.sprite->id, key.partId ? *key.partId : "",
        static_cast<int>(key.look), stamp, std::bit_cast<std::uint32_t>(scale));
}

void KeptArt::WaitForReading()
{
    if (reader.joinable())
        reader.join();
    // Taken out as it is thrown, so that later calls go on with no entries from the file.
    if (readingFailure)
        std::rethrow_exception(std::exchange(readingFailure, nullptr));
}

const KeptArt::Picture* KeptArt::Find(const ImageKey& key, float scale)
{
    WaitForReading();
    if (isClosed || !key.sprite || key.figure)
        return nullptr;
    const auto found = entries.find(Name(key, scale));
    if (found == entries.end())
        return nullptr;
    found->second.isUsed = true;
    // Points into the map: it stays good while others are added, but not after Save, and an Add
    // under the same name overwrites what it shows.
    return &found->second.picture;
}

void KeptArt::Add(const ImageKey& key, float scale, const Rect& area, const Bitmap& bitmap)
{
    WaitForReading();
    if (isClosed || !key.sprite || key.figure || bitmap.pixels.empty())
        return;
    const std::string name = Name(key, scale);
    if (name.empty())
        return;
    entries[name] = {.picture = {area, bitmap}, .isUsed = true};
    hasAdded = true;
}

void KeptArt::Save()
{
    WaitForReading();
    // A second call stops here; otherwise it could assign to a writer still running, which ends
    // the program.
    if (std::exchange(isClosed, true))
        return;
    std::vector<std::pair<std::string, Picture>> used;
    for (auto& [name, entry] : entries) {
        if (entry.isUsed)
            used.emplace_back(name, std::move(entry.picture));
    }
    entries.clear();
    // With nothing added the file stays as it is, even if some of its pictures were not asked for.
    if (hasAdded)
        writer = std::thread(&KeptArt::Write, this, std::move(used));
}

void KeptArt::Read()
{
    try {
        if (std::optional<std::vector<char>> bytes = ReadFile())
            Parse(*bytes);
    } catch (...) {
        // Whatever went wrong, such as a lack of memory, is the main thread's to hear.
        readingFailure = std::current_exception();
        entries.clear();
    }
}

std::optional<std::vector<char>> KeptArt::ReadFile() const
{
    // Not blocking, since a pipe put in its place would never end; and asked of what was opened,
    // since what stands under the name may change in between.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Quiet, as there is no file before the first one has been written.
    if (descriptor < 0)
        return std::nullopt;
    struct stat opened{};
    const bool isFile = fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode);
    const auto size = static_cast<std::uintmax_t>(opened.st_size);
    // A folder can be opened for reading too and ends up here, which is why the removal below
    // takes whole trees.
    if (!isFile || size > MostBytes) {
        close(descriptor);
        Log::Warning("{}: it is not a file of kept art, and is thrown away", file.string());
        std::error_code ignored;
        std::filesystem::remove_all(file, ignored);
        return std::nullopt;
    }
    std::vector<char> bytes(static_cast<std::size_t>(size));
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t got = read(descriptor, bytes.data() + at, bytes.size() - at);
        if (got < 0 && errno == EINTR)
            continue;
        // An error or an early end keeps only the bytes read so far; Parse then judges them by the
        // checksum.
        if (got <= 0)
            break;
        at += static_cast<std::size_t>(got);
    }
    close(descriptor);
    bytes.resize(at);
    return bytes;
}

void KeptArt::Parse(std::span<const char> bytes)
{
    // The last 8 bytes are the checksum. Of a file of 5 bytes the body is empty and the ending too
    // short, so reading the sum fails.
    const std::size_t bodySize = bytes.size() >= 8 ? bytes.size() - 8 : 0;
    const std::span<const char> body(bytes.data(), bodySize);
    std::uint64_t sum = 0;
    Reader ending(bytes.subspan(bodySize));
    Reader reader(body);
    std::uint64_t magic = 0;
    std::string version;
    std::uint32_t count = 0;
    const bool isOurs = ending.Get(sum) && sum == Checksum(body) && reader.Get(magic) &&
        magic == Magic && reader.Get(version) && version == BuildInfo::Version() &&
        reader.Get(count);
    std::unordered_map<std::string, Entry> found;
    bool isWhole = isOurs;
    for (std::uint32_t index = 0; isWhole && index < count; ++index) {
        std::string name;
        Picture picture;
        Bitmap& bitmap = picture.bitmap;
        // The sizes must be known to be positive before they are multiplied: a negative one would
        // turn into a huge count when cast.
        isWhole = reader.Get(name) && reader.Get(picture.area) && reader.Get(bitmap.width) &&
            reader.Get(bitmap.height) && reader.Get(bitmap.left) && reader.Get(bitmap.top) &&
            bitmap.width > 0 && bitmap.height > 0 &&
            reader.Get(bitmap.pixels,
                static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
        // Also reached when the picture was cut short, which does no harm: `found` is used only if
        // every picture was whole.
        found.emplace(std::move(name), Entry{std::move(picture)});
    }
    if (isWhole && reader.IsAtEnd())
        entries = std::move(found);
    else
        Log::Info("{}: the kept art is not used, and will be made again", file.string());
}

void KeptArt::Write(std::vector<std::pair<std::string, Picture>> pictures) const
{
    // An exception that left the thread's function would end the program.
    try {
        WriteFile(Encode(std::move(pictures)));
    } catch (const std::exception& error) {
        // Nothing is lost: the pictures are made again at the next start.
        Log::Warning("{}: the art was not kept: {}", file.string(), error.what());
    } catch (...) {
        Log::Warning("{}: the art was not kept", file.string());
    }
}

std::vector<char> KeptArt::Encode(std::vector<std::pair<std::string, Picture>> pictures)
{
    Bytes out;
    out.Put(Magic);
    out.Put(BuildInfo::Version());
    out.Put(static_cast<std::uint32_t>(pictures.size()));
    for (const auto& [name, picture] : pictures) {
        const Bitmap& bitmap = picture.bitmap;
        // Made a view by hand: a std::string would fit the template better, and its object,
        // pointer and all, would be written in place of its letters.
        out.Put(std::string_view(name));
        out.Put(picture.area);
        for (const int number : {bitmap.width, bitmap.height, bitmap.left, bitmap.top})
            out.Put(number);
        out.Put(std::span(bitmap.pixels));
    }
    // The sum is taken before it is appended, so it covers everything but itself.
    out.Put(Checksum(out.data));
    return std::move(out.data);
}

void KeptArt::WriteFile(const std::vector<char>& bytes) const
{
    // ReadFile would throw a larger file away at the next start.
    if (bytes.size() > MostBytes)
        return;
    // Another copy of the game may be writing too: each writes its own and puts it in place whole.
    const auto part = std::filesystem::path(file).concat(fmt::format(".{}", ::getpid()));
    {
        std::ofstream stream(part, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Also catches a failed open or write, since the stream keeps its error state.
        if (!stream.flush()) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return;
        }
    }
    std::error_code error;
    // A folder of that name is in the way, and would be for ever.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error)))
        std::filesystem::remove_all(file, error);
    // Replaces the old file in one step, so a reader finds either the old one or the new one
    // whole; the part lies in the same folder because a rename cannot cross file systems.
    std::filesystem::rename(part, file, error);
    if (error)
        std::filesystem::remove(part, error);
}
