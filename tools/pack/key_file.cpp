/*
 * Puts the database key, the server-time key and the server-time IV into one tagged file inside
 * the package, making its folder first.
 */
#include "pack/key_file.h"

#include <stdexcept>

#include "build_keys.h"
#include "engine/io/tagged_file.h"
#include "framework/easy_save_utility.h"

namespace brisquel::pack {

void WriteKeyFile(const std::filesystem::path& package) {
    const std::filesystem::path path = package / EasySaveUtility::PackagedKeyFile;
    std::filesystem::create_directories(path.parent_path());

    TaggedFile file(path);
    // `&&` stops at the first tag that can't be set; the error then names the file, not the tag.
    const bool isWritten = file.Set(EasySaveUtility::DBKeyTag, BuildKeys::Database) &&
                           file.Set(EasySaveUtility::ServerTimeKeyTag, BuildKeys::ServerTime) &&
                           file.Set(EasySaveUtility::ServerTimeIVTag, BuildKeys::ServerTimeIV);
    if (!isWritten) throw std::runtime_error(path.native() + ": error: can't be written");
}

}  // namespace brisquel::pack
