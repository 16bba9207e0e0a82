#include "engine/io/zip_reader.h"

#include <algorithm>
#include <array>
#include <memory>

#include <zip.h>

namespace brisquel {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive OpenArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    // An archive that opens takes its source over.
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

/// What the entry claims to unpack to, up to `maxBytes`. Room taken and never written costs no memory.
std::size_t ClaimedSize(zip_t* archive, std::size_t maxBytes) {
    zip_stat_t stat;
    if (zip_stat_index(archive, 0, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return 0;
    return std::min<zip_uint64_t>(stat.size, maxBytes);
}

}  // namespace

std::optional<std::string> UnzipFirstEntry(std::string_view archive, std::size_t maxBytes) {
    const Archive opened = OpenArchive(archive);
    if (!opened) return std::nullopt;
    const Entry entry(zip_fopen_index(opened.get(), 0, 0), zip_fclose);
    if (!entry) return std::nullopt;

    // Room for the whole entry at once, since growing a text of many megabytes holds two of them for a moment.
    std::string bytes;
    bytes.reserve(ClaimedSize(opened.get(), maxBytes));
    std::array<char, 16384> block;
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
        if (count < 0 || bytes.size() + count > maxBytes) return std::nullopt;
        bytes.append(block.data(), count);
    }
    return bytes;
}

}  // namespace brisquel
