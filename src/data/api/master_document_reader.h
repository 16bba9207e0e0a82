#pragma once

#include "data/api/master_document.h"

namespace brisquel {

/// Reads the text a value at a time, and builds nothing of the tables and columns that are not declared, so a document
/// costs hardly more than its declared rows. Nothing unless the text is JSON whose root has an object "gameMaster".
std::optional<MasterDocument> ReadMasterDocument(std::string_view json,
                                                 const MasterDocument::Declarations& declarations);

}  // namespace brisquel
