#pragma once

#include "data/player/player_info.h"

namespace brisquel {

/// The normal mode's progress, the settings and the consent flags: the row of `player_info`. Every change is saved at
/// once unless it says otherwise.
class PlayerService {
public:
    /// Writes the defaults of a first launch into a row that has never had them.
    void Init();

    /// Takes the environment that the developer menu has chosen, else the one from remote configuration, and stores
    /// it. A changed one outdates the stored game master.
    std::string SetMasterEnv();
    std::string GetABTestMasterEnv();
    const std::string& MasterEnv() const { return Row().MasterEnv; }
    int GameVersion() const { return Row().GameVersion; }
    void SetGameVersion(int version) { Table().SetAndSave(&DTO::GameVersion, version); }

    int Coin() const { return Row().Coin; }
    /// The new balance; 0, and no change, for a negative amount.
    int AddCoin(int num) { return num < 0 ? 0 : Table().AddAndSave(&DTO::Coin, num); }
    /// False, and no change, when the balance is too low.
    bool PayCoin(int num);

    int CurrentStageNum() const { return Row().CurrentStageNum; }
    void InCreaseCurrentStageNum() { Table().AddAndSave(&DTO::CurrentStageNum, 1); }
    int LastSendStartOrderId() const { return Row().LastSendStartOrderId; }
    void SetLastSendStartOrderId(int id) { Table().SetAndSave(&DTO::LastSendStartOrderId, id); }

    int PlayerSkinId() const { return Row().PlayerSkinId; }
    void SetPlayerSkinId(int skinId) { Table().SetAndSave(&DTO::PlayerSkinId, skinId); }
    int PlayerItemId() const { return Row().PlayerItemId; }
    void SetPlayerItemId(int itemId) { Table().SetAndSave(&DTO::PlayerItemId, itemId); }
    const std::string& PlayerName() const { return Row().PlayerName; }
    void SetPlayerName(std::string name) { Table().SetAndSave(&DTO::PlayerName, std::move(name)); }
    int Key() const { return Row().Key; }
    void SetKey(int num) { Table().SetAndSave(&DTO::Key, num); }

    /// The skin gift gauge.
    int PlayerNormalSkinParamCount() const { return Row().PlayerNormalSkinParamCount; }
    void AddToPlayerNormalSkinParamCount(int count) { Table().AddAndSave(&DTO::PlayerNormalSkinParamCount, count); }
    void ResetNormalSkinParamCount() { Table().SetAndSave(&DTO::PlayerNormalSkinParamCount, 0); }
    /// The item gift gauge.
    int PlayerLaserParamCount() const { return Row().PlayerItemParamCount; }
    /// In memory only, until the row's next save.
    void AddToPlayerItemParamCount(int count);
    int SkinAppealCount() const { return Row().SkinAppealCount; }
    void AddSkinAppealCount() { Table().AddAndSave(&DTO::SkinAppealCount, 1); }
    void DecreaseSkinAppealCount() { Table().AddAndSave(&DTO::SkinAppealCount, -1); }

    bool Sound() const { return Row().EnableSound; }
    void SwitchEnableSound() { Table().SetAndSave(&DTO::EnableSound, !Sound()); }
    bool Vibe() const { return Row().EnableVibe; }
    void SetVibe(bool enable) { Table().SetAndSave(&DTO::EnableVibe, enable); }
    void SwitchEnableVibe() { SetVibe(!Vibe()); }
    bool Noti() const { return Row().EnableNoti; }
    void SetNoti(bool enable) { Table().SetAndSave(&DTO::EnableNoti, enable); }
    float SeVolume() const { return Row().SeVolume; }
    void SetSeVolume(float volume);
    float BgmVolume() const { return Row().BgmVolume; }
    void SetBgmVolume(float volume);

    bool IsTutorial() const { return Row().IsTutorial; }
    void ClearTutorial() { Table().SetAndSave(&DTO::IsTutorial, false); }
    bool IsAgreeServiceTerms() const { return Row().IsAgreeServiceTerms; }
    void SetAgreeServiceTerms(bool agree) { Table().SetAndSave(&DTO::IsAgreeServiceTerms, agree); }
    bool IsShareMyData() const { return Row().IsShareMyData; }
    void SetShareMyData(bool isShare) { Table().SetAndSave(&DTO::IsShareMyData, isShare); }
    void SaveGameStartTime();

private:
    using DTO = PlayerInfoDTO;

    static PlayerInfoDAO& Table();
    static DTO& Row() { return *Table().Value(); }
    std::string ChosenOrRemoteMasterEnv();
    /// Tells analytics and the app platform which environment was asked for.
    static void ReportMasterEnv(const std::string& env);
};

}  // namespace brisquel
