#pragma once

#include <map>
#include <string>

namespace brisquel {

/// The least game-master tables that a race of each mode can be made of: every required tuning key, and one stage of
/// each mode with one section and all that it names. As CSV files by name, as the packer reads them.
std::map<std::string, std::string> LeastGameMasterFiles();
/// The same as the members of a document's "gameMaster".
std::string LeastGameMasterTables();

}  // namespace brisquel
