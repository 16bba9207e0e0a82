/*
 * Holds the path beginnings that code joins with a name to load a resource. They are compile-time
 * constants, and being inline they can be included from many sources without clashing. Check the
 * ending of a constant before joining it, as the separator comes either from here or from the
 * caller.
 */
#pragma once

/// The folders of templates, materials, sprites and sounds. Some end in a slash and some don't.
namespace brisquel::ResourcesData {

inline constexpr char BuildInPath[] = "BuildIn";
// KDPopupManager::TemplatePath puts the slash in itself; one here would give
// "Prefabs/Popup//CmnPopup".
inline constexpr char PopupPath[] = "Prefabs/Popup";
inline constexpr char SkinPath[] = "Prefabs/Skin";
inline constexpr char Debug[] = "Prefabs/Debug";
inline constexpr char SkinThumbPath[] = "Sprites/Skin";
inline constexpr char SE[] = "SE";
inline constexpr char BGM[] = "BGM";
// From here to HybridCharaItemIconPath the slash is included, so a name follows directly:
// "Fields/" and "A" make "Fields/A".
inline constexpr char FieldPath[] = "Fields/";
inline constexpr char GimmickPath[] = "Gimmicks/";
inline constexpr char AfterGimmickPath[] = "AfterGimmicks/";
inline constexpr char CharacterPath[] = "Characters/";
inline constexpr char CharaMaterialPath[] = "Materials/Character/";
inline constexpr char EffectPath[] = "Effects/";
inline constexpr char PrefabPath[] = "Prefabs/";
inline constexpr char GoalGimmickPath[] = "GoalGimmicks/";
inline constexpr char RateCubeMaterialPath[] = "Materials/RateCube/";
inline constexpr char ItemPath[] = "Item/";
inline constexpr char TrapPath[] = "Trap/";
inline constexpr char HybridCharacterPath[] = "Hybrid/Character/";
inline constexpr char HybridItemPath[] = "Hybrid/Item/";
inline constexpr char HybridIconPath[] = "Hybrid/UI/Sprites/Icon/";
inline constexpr char HybridUIPrefabsPath[] = "Hybrid/UI/Prefabs/";
inline constexpr char HybridGoalRewardIconPath[] = "Hybrid/UI/Sprites/GoalReward/";
inline constexpr char HybridMatchingIconPath[] = "Hybrid/UI/Sprites/Matching/";
inline constexpr char HybridCharaItemIconPath[] = "Hybrid/UI/Sprites/CharaItem/";
// These last two have no slash at the end again.
inline constexpr char HybridAvatarThumbPath[] = "Hybrid/UI/Sprites/Thumbnail/Avatar";
inline constexpr char HybridNpcThumbPath[] = "Hybrid/UI/Sprites/Thumbnail/NPC";

}  // namespace brisquel::ResourcesData
