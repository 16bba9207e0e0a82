#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// The player of the normal mode, with the settings and the consent flags. Always one row.
struct PlayerInfoDTO {
    static constexpr std::string_view TableName = "player_info";
    static constexpr bool IsSingleRow = true;

    int Id = 0;
    std::string OldAppVersion;  ///< The app version of the last start.
    int GameVersion = 0;        ///< The version of the stored game master.
    float SeVolume = 0;
    float BgmVolume = 0;
    bool EnableReview = false;
    bool EnableNoti = false;
    bool EnableSound = false;
    bool EnableVibe = false;
    int Key = 0;  ///< Treasure keys.
    int Coin = 0;
    bool IsFirstReview = false;
    int ClearCountForReview = 0;
    bool IsTutorial = false;
    bool IsPushOnAppealed = false;
    std::string PlayerName;
    bool IsAgreeServiceTerms = false;
    std::int64_t LastFullScreenAdWatchedAt = 0;
    std::string MasterEnv;  ///< "0" until the first launch has written its defaults.
    int CurrentStageNum = 0;
    int PlayerSkinId = 0;
    int PlayerNormalSkinParamCount = 0;  ///< The skin gift gauge.
    int PlayerItemId = 0;
    int PlayerItemParamCount = 0;  ///< The item gift gauge.
    std::int64_t GameStartedAt = 0;
    bool IsShareMyData = false;
    bool IsLaunchFirst = false;
    int LastSendStartOrderId = 0;
    int SkinAppealCount = 0;  ///< Skin offers passed over.

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"old_app_version", &OldAppVersion, "'0.0.0'"},
            {"game_version", &GameVersion},
            {"se_volume", &SeVolume},
            {"bgm_volume", &BgmVolume},
            {"enable_review", &EnableReview},
            {"enable_noti", &EnableNoti},
            {"enable_sound", &EnableSound},
            {"enable_vibe", &EnableVibe},
            {"key", &Key},
            {"coin", &Coin},
            {"is_first_review", &IsFirstReview},
            {"clear_count_for_review", &ClearCountForReview},
            {"is_tutorial", &IsTutorial},
            {"is_push_on_appealed", &IsPushOnAppealed},
            {"player_name", &PlayerName},
            {"is_agree_service_terms", &IsAgreeServiceTerms},
            {"last_full_screen_ad_watched_at", &LastFullScreenAdWatchedAt},
            {"master_env", &MasterEnv},
            {"current_stage_num", &CurrentStageNum},
            {"player_skin_id", &PlayerSkinId},
            {"player_normal_skin_param_count", &PlayerNormalSkinParamCount},
            {"player_item_id", &PlayerItemId},
            {"player_item_param_count", &PlayerItemParamCount},
            {"game_started_at", &GameStartedAt},
            {"is_share_my_data", &IsShareMyData},
            {"is_launch_first", &IsLaunchFirst},
            {"last_send_start_order_id", &LastSendStartOrderId},
            {"skin_appeal_count", &SkinAppealCount},
        };
    }
};

using PlayerInfoDAO = PlayerBaseDAO<PlayerInfoDTO>;

}  // namespace brisquel
