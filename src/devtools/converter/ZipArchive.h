#pragma once

#include <memory>
#include <string>
#include <string_view>

struct zip;

/// The zip archive that a workbook is packed in. Every failure is a WorkbookError.
class ZipArchive {
public:
    /// The bytes must outlive the archive.
    explicit ZipArchive(std::string_view bytes);

    std::string Read(const std::string& name);

private:
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::size_t unpackedBytes = 0;
};
