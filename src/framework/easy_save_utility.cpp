/*
 * Reads texts by tag from the key file and small values from the save-data file. The key getters
 * share one helper that opens the file anew at each call, so they keep no state between calls.
 */
#include "framework/easy_save_utility.h"

#include "engine/io/folders.h"
#include "engine/io/tagged_file.h"

namespace brisquel::EasySaveUtility {
namespace {

std::string KeyFileText(std::string_view tag) {
    return TaggedFile(DataPath()).GetString(tag).value_or("");
}

}  // namespace

std::filesystem::path DataPath() {
    return Folders::Data() / "Data.bytes";
}

std::string GetDBKey() {
    return KeyFileText(DBKeyTag);
}

std::string GetServerTimeKey() {
    return KeyFileText(ServerTimeKeyTag);
}

std::string GetServerTimeIV() {
    return KeyFileText(ServerTimeIVTag);
}

bool Get(std::string_view key, bool defaultValue) {
    TaggedFile file = TaggedFile::SaveData();
    if (const auto stored = file.GetBool(key)) return *stored;
    // This makes a read also a write: a later call with a different default still gets the value
    // stored here.
    file.Set(key, defaultValue);
    return defaultValue;
}

std::string GetStr(std::string_view key, const std::string& defaultValue) {
    TaggedFile file = TaggedFile::SaveData();
    if (const auto stored = file.GetString(key)) return *stored;
    file.Set(key, defaultValue);
    return defaultValue;
}

}  // namespace brisquel::EasySaveUtility
