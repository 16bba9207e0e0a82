/*
 * Gathers compile-time constants of the hybrid mode: panel colours, limits, home camera placements
 * and sound names.
 */
#pragma once

#include <glm/vec3.hpp>

namespace brisquel {

namespace HybridConst {
/// Seconds that a number takes to count up.
inline constexpr float CountTextAnimationTime = 0.8f;
// A text of red, green and blue in hexadecimal, here 12, 86 and 255, which has to be parsed before
// it can serve as a colour.
inline constexpr char PlayerNamePanelBgColorCode[] = "#0C56FF";
inline constexpr char EnemyNamePanelBgColorCode[] = "#3984FF";
inline constexpr char BossNamePanelBgColorCode[] = "#FF2352";
inline constexpr int MaxAvatarThumbNum = 8;
inline constexpr int MaxNpcThumbNum = 39;
inline constexpr glm::vec3 DefaultHomeCamPos{0, 1, -10};
inline constexpr glm::vec3 DefaultHomeCamRot{0, 0, 0};
inline constexpr glm::vec3 CourseBgHomeCamPos{-5.9f, 25.9f, -29};
inline constexpr glm::vec3 CourseBgHomeCamRot{27, 6.93f, 0};
// This one gives a position alone, unlike the two pairs above, so a rotation has to be chosen
// where it is used.
inline constexpr glm::vec3 CourseBgBonusHomeCamPos{-3.2f, 12.4f, -15.7f};
}  // namespace HybridConst

/// The sounds and music of the hybrid mode.
namespace HybridSeName {
inline constexpr char Tap[] = "tap";
// The words are in another order than in the constant's name, so look sounds up by the text and
// don't derive it from the identifier.
inline constexpr char StartTap[] = "tap_start";
inline constexpr char Coin[] = "coin";
inline constexpr char Matching[] = "matching";
inline constexpr char Victory[] = "victory";
inline constexpr char GardenAttack[] = "garden_attack";
inline constexpr char OutGameBgm[] = "outgame_bgm";
inline constexpr char InGameBgm[] = "ingame_bgm";
// Differs in case from the "Clear" event text in GlobalEventName, so the two can't stand in for
// each other.
inline constexpr char Clear[] = "clear";
inline constexpr char OpenPack[] = "open_pack";
inline constexpr char BoxGet[] = "box_get";
inline constexpr char BoxStay[] = "box_stay";
inline constexpr char CardLevelUp[] = "card_levelup";
inline constexpr char CardPop[] = "card_pop";
inline constexpr char ClearGetItem[] = "clear_get_item";
inline constexpr char ResultGet[] = "result_get";
inline constexpr char BonusCoin[] = "bonus_coin";
}  // namespace HybridSeName

}  // namespace brisquel
