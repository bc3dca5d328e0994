/*
 * Opens a zip archive held in memory and unpacks its entries by name. One count of unpacked bytes
 * runs through all reads, so the limit holds for the archive as a whole.
 */
#include "devtools/converter/ZipArchive.h"

#include "devtools/converter/Workbook.h"

#include <zip.h>

namespace {

/// Far beyond any table. The sizes that an archive states are not trusted.
constexpr std::size_t MaxUnpackedBytes = std::size_t{128} << 20;

} // namespace

ZipArchive::ZipArchive(std::string_view bytes) : archive(nullptr, zip_discard)
{
    if (zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr)) {
        archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        // libzip takes over the source only when opening succeeds; after a failure it must be
        // freed here.
        if (!archive)
            zip_source_free(source);
    }
    if (!archive)
        throw WorkbookError("not an .xlsx workbook, or one that is cut short");
}

std::string ZipArchive::Read(const std::string& name)
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen(archive.get(), name.c_str(), ZIP_FL_NOCASE), zip_fclose);
    if (!file)
        throw WorkbookError("not an .xlsx workbook: " + name + " cannot be opened");

    std::string content;
    std::array<char, 16384> chunk{};
    // A count of 0 ends the loop, while a negative one enters it and is reported as damage.
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0)
            throw WorkbookError(name + " is damaged: " + zip_file_strerror(file.get()));
        content.append(chunk.data(), static_cast<std::size_t>(count));
        unpackedBytes += static_cast<std::size_t>(count);
        if (unpackedBytes > MaxUnpackedBytes)
            throw WorkbookError("the workbook is too large");
    }
    return content;
}
