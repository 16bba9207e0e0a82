#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "framework/resources_data.h"

namespace brisquel {
class Sprite;
class Texture;
struct AudioClip;
struct ClipSet;
struct Material;
}  // namespace brisquel

/// The resources under the root "BuildIn". Every load gives null for a path that names nothing of its type.
namespace brisquel::KDResource {

/// The full resource path, as `content/` registers it and as the engine looks it up.
inline std::string Path(std::string_view path) {
    return std::string(ResourcesData::BuildInPath).append("/").append(path);
}

template <class T>
const T* Load(std::string_view path) {
    return Resources<T>::Find(Path(path));
}

inline const Template* LoadPrefab(std::string_view path) {
    return Load<Template>(path);
}

const Material* LoadMaterial(std::string_view path);
const Sprite* LoadSprite(std::string_view path);
const AudioClip* LoadAudioClip(std::string_view path);
/// The states that an animator can play.
const ClipSet* LoadAnimatorController(std::string_view path);
/// From a PNG file of the package; the path has no ending.
std::shared_ptr<const Texture> LoadTexture(std::string_view path);
/// The content of a text file of the package.
std::optional<std::string> LoadTextAsset(std::string_view path);

}  // namespace brisquel::KDResource
