/*
 * Writes a zip archive of one entry through libzip, whose handles are kept in smart pointers so
 * that each early throw releases them.
 */
#include "pack/master/zip_writer.h"

#include <memory>
#include <stdexcept>

#include <zip.h>

namespace brisquel::pack {

void WriteZip(const std::filesystem::path& path, const std::string& entryName, const std::string& content) {
    const std::runtime_error failure(path.native() + ": error: can't be written");
    std::filesystem::create_directories(path.parent_path());

    // The archive takes over a source that it accepts, and a successful close frees the archive.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) throw failure;
    // The bytes are not copied: `content` must stay alive until `zip_close`, which is when they
    // are read and the file is written.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> source(
        zip_source_buffer(archive.get(), content.data(), content.size(), 0), zip_source_free);
    if (zip_file_add(archive.get(), entryName.c_str(), source.get(), 0) < 0) throw failure;
    std::ignore = source.release();
    // On failure `archive` still owns the handle and discards it.
    if (zip_close(archive.get()) != 0) throw failure;
    std::ignore = archive.release();
}

}  // namespace brisquel::pack
