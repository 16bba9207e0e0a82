/*
 * Fits the card service template to characters and gives its operations the names that callers use
 * for characters. CharaKind supplies the types, tables and column pointers at compile time, and
 * CharaService mostly forwards to the base class. The base serves items in the same way, so a
 * change to its rules for owning, levelling or cards reaches both kinds.
 */
#pragma once

#include "data/master/character.h"
#include "data/master/upgrade_character.h"
#include "data/player/player_chara.h"
#include "data/player/player_hybrid_info.h"
#include "services/card_service.h"

namespace brisquel {

struct CharaKind {
    using Master = CharacterDTO;
    using Owned = PlayerCharaDTO;
    using Upgrade = UpgradeCharacterDTO;

    // These are pointers to data members, so shared code can read a column from a row without
    // knowing its name. A renamed column then fails to compile here.
    static constexpr auto ChosenId = &PlayerHybridInfoDTO::CharacterId;
    static constexpr auto OwnedId = &Owned::CharaId;
    static constexpr auto UpgradedId = &Upgrade::CharaId;
    static constexpr auto DisplayValue = &Upgrade::DisplaySpeed;

    static const CharacterDAO& Masters();
    static PlayerCharaDAO& OwnedTable();
    static const UpgradeCharacterDAO& Upgrades();
    static void SendLevel(int id, int level);
};

/// The characters of the hybrid mode. A character's level sets its speed and how fast it gathers snow.
class CharaService : public CardService<CharaKind> {
public:
    static constexpr int SpecialOfferCardCount = 50;

    const CharacterDTO* GetCharaDtoById(int id) const { return Find(id); }
    const CharacterDTO* GetCurrentCharaDto() const { return Find(CurrentId()); }
    const CharacterDTO* GetDefaultNpcCharaDto() const { return Find(StarterId); }
    const CharacterDTO* GetRandomNpcCharaDto() const { return RandomForNpc(); }
    const CharacterDTO* GetLiveRandomNpcCharaDto() const;
    const CharacterDTO* GetSpecialOfferCharaDto() const;
    // Callers pass the garden level reached now, not the one to come: for 4 the lookup asks for 5.
    const CharacterDTO* GetNextLevelUnlockCharaDto(int gardenLevel) const {
        return UnlockedAtGardenLevel(gardenLevel + 1);
    }

    int CurrentCharaID() const { return CurrentId(); }
    void SetPlayerCharaId(int id) { Choose(id); }
    bool IsUnlockChara(int id) const { return IsOwned(id); }
    const PlayerCharaDTO* GetPlayerCharaDTO(int id) const { return FindOwned(id); }
    const PlayerCharaDTO* GetCurrentPlayerCharaDto() const { return FindOwned(CurrentId()); }
    const PlayerCharaDTO* GetRandomPlayerCharaDto() const;
    int GetPlayerCharaListCount() const { return static_cast<int>(AllOwned().size()); }
    int GetCharaLevel(int id) const { return Level(id); }

    void CreatePlayerChara(int id) { Unlock(id); }
    void CreateAllChara() { UnlockAll(); }
    void CheckUnlockCharaByLevel(int gardenLevel) { UnlockUpToGardenLevel(gardenLevel); }
    void CheckUnlockCharaByUserLevel(int userLevel) { UnlockUpToUserLevel(userLevel); }
    void AddCharaCard(int id, int count) { AddCards(id, count); }
    void UseCharaCard(int id, int count) { UseCards(id, count); }
    void UpgradePlayerChara(int id) { RaiseLevel(id); }
    /// Gives the special-offer character and a stock of its cards.
    void PurchaseSpecialOffer();

    const UpgradeCharacterDTO* GetCurrentUpgradeCharaDto() const { return CurrentUpgrade(); }
    std::string GetCharaSpeedStr(int id) const { return DisplayText(id, Level(id)); }
    std::string GetNextCharaSpeedStr(int id) const { return NextDisplayText(id); }
    // The default and second texts ask for the fixed levels 1 and 2, whereas GetCharaSpeedStr asks
    // for the level the character has now.
    std::string GetCharaDefaultSpeedStr(int id) const { return DisplayText(id, 1); }
    std::string GetCharaSecondSpeedStr(int id) const { return DisplayText(id, 2); }

    // This and the next accessor return references to the stored values, so a caller can assign
    // through them as well as read.
    const CharacterDTO*& CurrentUnlockCharaForPopup() { return UnlockForPopup; }
    int& CurrentUnlockCharaIdForNoti() { return UnlockIdForNoti; }
};

}  // namespace brisquel
