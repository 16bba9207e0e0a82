#pragma once

#include "framework/enum_ext.h"

// The names of these members go into event names, by which the dashboards group: they must not change.
namespace brisquel {

enum class AdsType { None, Reward, Interstitial, Banner, Rectangle };
template <>
inline constexpr std::array EnumNames<AdsType>{"None", "Reward", "Interstitial", "Banner", "Rectangle"};

/// What a video of the normal mode is watched for.
enum class RewardType {
    None,
    Skip,
    GachaSkin,
    PopupItem,
    GachaItem,
    TreasureKey,
    ClearRoulette,
    PopupSkin,
    BoostStart,
    UnlockSkin,
    LoseCoin,
    SkipLevel,
    SpeedUp,
    ShortCut
};
template <>
inline constexpr std::array EnumNames<RewardType>{
    "None",      "Skip",       "GachaSkin",  "PopupItem", "GachaItem", "TreasureKey", "ClearRoulette",
    "PopupSkin", "BoostStart", "UnlockSkin", "LoseCoin",  "SkipLevel", "SpeedUp",     "ShortCut"};

/// What a video of the hybrid mode is watched for.
enum class HybridRewardType { OpenBox, Upgrade, SpeedUp, Coin, Result, Mission };
template <>
inline constexpr std::array EnumNames<HybridRewardType>{"OpenBox", "Upgrade", "SpeedUp", "Coin", "Result", "Mission"};

enum class ResultType { TimeOut, GameOver, Clear, Retry };
template <>
inline constexpr std::array EnumNames<ResultType>{"TimeOut", "GameOver", "Clear", "Retry"};

}  // namespace brisquel
