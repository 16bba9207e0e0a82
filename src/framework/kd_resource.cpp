#include "framework/kd_resource.h"

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel::KDResource {

std::optional<std::string> LoadTextAsset(std::string_view path) {
    const auto file = Folders::PackageFile(Path(path));
    return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace brisquel::KDResource
