/*
 * Finds built-in resources by their short path, which `Path` puts under the common root;
 * materials, clip sets, sprites and sounds are looked up in memory by type, while textures and
 * texts come from files.
 */
#include "framework/kd_resource.h"

#include "engine/anim/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace brisquel::KDResource {

const Material* LoadMaterial(std::string_view path) {
    return Load<Material>(path);
}

const Sprite* LoadSprite(std::string_view path) {
    return Sprite::Find(Path(path));
}

const AudioClip* LoadAudioClip(std::string_view path) {
    return AudioClip::Find(Path(path));
}

const ClipSet* LoadAnimatorController(std::string_view path) {
    return Load<ClipSet>(path);
}

TexturePtr LoadTexture(std::string_view path) {
    // "icon" is read from "BuildIn/icon.png".
    return Texture::Load(Path(path) + ".png");
}

std::optional<std::string> LoadTextAsset(std::string_view path) {
    // No ending is added here, unlike for textures.
    const auto file = Folders::PackageFile(Path(path));
    return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace brisquel::KDResource
