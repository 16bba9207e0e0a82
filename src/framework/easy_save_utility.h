#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key file, and small values that are kept outside the database.
namespace brisquel::EasySaveUtility {

inline constexpr char DBKeyTag[] = "DBKey";
inline constexpr char ServerTimeKeyTag[] = "ServerTimeKey";
inline constexpr char ServerTimeIVTag[] = "ServerTimeIV";
/// Where the package holds the key file.
inline constexpr char PackagedKeyFile[] = "Data/Data.bytes";

/// The copy of the key file in the data folder, from which the three texts are read. They are empty when missing.
std::filesystem::path DataPath();
std::string GetDBKey();
std::string GetServerTimeKey();
std::string GetServerTimeIV();

/// A value of the save-data file. A key that is not there yet is stored with the default.
bool Get(std::string_view key, bool defaultValue);
std::string GetStr(std::string_view key, const std::string& defaultValue);

}  // namespace brisquel::EasySaveUtility
