/*
 * Composes resource paths, the unlock text and the fill of a bar from plain values. The functions
 * keep no state, and the paths are only put together, not checked against the resources.
 */
#include "screens/outgame/common/hybrid_display.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "framework/resources_data.h"
#include "services/exp_service.h"

namespace brisquel {

std::string HybridDisplay::CardArt(std::string_view iconPath) {
    // No slash is put between the parts, unlike in AvatarPicture, so one of them has to bring it
    // if it is needed.
    return fmt::format("{}{}", ResourcesData::HybridCharaItemIconPath, iconPath);
}

std::string HybridDisplay::MaskedCardArt(std::string_view iconPath) {
    return CardArt(iconPath) + "_Mask";
}

std::string HybridDisplay::AvatarPicture(int number) {
    return fmt::format("{}/{}", ResourcesData::HybridAvatarThumbPath, number);
}

std::string HybridDisplay::NpcPicture(int number) {
    return fmt::format("{}/{}", ResourcesData::HybridNpcThumbPath, number);
}

std::string HybridDisplay::LeagueIcon(int leagueId) {
    return fmt::format("{}Rank/{}", ResourcesData::HybridIconPath, leagueId);
}

std::string HybridDisplay::Flag(int countryId) {
    return fmt::format("Hybrid/UI/Sprites/Flags/{}", countryId);
}

std::string HybridDisplay::UnlockCondition(std::string_view levelWord, int userLevel, int stage) {
    const bool isByLevel = ExpService::IsEnabled();
    // The number follows the word directly, so `levelWord` brings its own space: "Level " with 5
    // gives "Level 5", while stage 12 gives "Stage12".
    return fmt::format("Unlock for\n{}{}", isByLevel ? levelWord : "Stage", isByLevel ? userLevel : stage);
}

float HybridDisplay::Progress(int have, int need) {
    // The casts keep the fraction: 3 of 4 is 0.75, and 5 of 4 is held at 1.
    return need > 0 ? Clamp01(static_cast<float>(have) / static_cast<float>(need)) : 1;
}

}  // namespace brisquel
