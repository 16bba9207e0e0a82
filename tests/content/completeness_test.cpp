// The game falls back without a word wherever a name leads nowhere, so nothing but this would show a gap.

#include <set>

#include <fmt/format.h>

#include "content/content.h"
#include "course/gate_item.h"
#include "data/game_master_check.h"
#include "data/master/ab_test.h"
#include "data/master/after_gimmick.h"
#include "data/master/animal.h"
#include "data/master/bg.h"
#include "data/master/boss_stage_content.h"
#include "data/master/character.h"
#include "data/master/field.h"
#include "data/master/gate.h"
#include "data/master/gimmick.h"
#include "data/master/goal_gimmick.h"
#include "data/master/hybrid_bg.h"
#include "data/master/hybrid_goal_gimmick.h"
#include "data/master/hybrid_goal_reward.h"
#include "data/master/hybrid_league.h"
#include "data/master/hybrid_mission.h"
#include "data/master/hybrid_npc.h"
#include "data/master/hybrid_npc_ranking.h"
#include "data/master/hybrid_parameter.h"
#include "data/master/hybrid_random_stage.h"
#include "data/master/hybrid_stage.h"
#include "data/master/item.h"
#include "data/master/live_stage_content.h"
#include "data/master/normal_stage_content.h"
#include "data/master/npc.h"
#include "data/master/parameter.h"
#include "data/master/skin.h"
#include "data/master/stage.h"
#include "data/master/stage_content.h"
#include "data/master/stage_order.h"
#include "data/master/time_attack_content.h"
#include "data/master/word.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/ribbon.h"
#include "engine/ui/sprite.h"
#include "framework/constants.h"
#include "framework/hybrid_const.h"
#include "framework/kd_resource.h"
#include "framework/kd_text_util.h"
#include "framework/linq_ext.h"
#include "framework/popup/base_popup.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/mission/mission_detail_panel.h"
#include "screens/outgame/rewards/select_box_popup.h"
#include "services/garden_service.h"
#include "support/game_test.h"
#include "support/source_texts.h"

namespace brisquel {
namespace {

using namespace ResourcesData;

GameMasterModel& Game() {
    return GD::M().Game;
}

// One name may belong to a template, a sprite, a material or a ribbon, and a hit in one of the
// four is enough.
bool Exists(const std::string& path) {
    return Templates::Find(path) || Sprite::Find(path) || Resources<Material>::Find(path) ||
           Resources<RibbonDef>::Find(path);
}

void ExpectResource(const std::string& path) {
    // Accepts the path as written or as `KDResource::Path` completes it. The check isn't fatal, so
    // one run lists all the gaps that it meets.
    EXPECT_TRUE(Exists(path) || Exists(KDResource::Path(path))) << path;
}

bool IsSound(const std::string& name) {
    // Code names a sound without its folder, so both folders are tried.
    return AudioClip::Find("SE/" + name) || AudioClip::Find("BGM/" + name);
}

bool HasKeyword(const auto& table, const std::string& key) {
    return std::ranges::any_of(table.Values(), [&](const auto& row) { return row.Keyword == key; });
}

bool IsIn(const SourceText& text, std::initializer_list<std::string_view> places) {
    // Compares the start of the path: "framework" takes in the whole folder, and
    // "course/race_feedback" both a header and its source file.
    return std::ranges::any_of(places, [&](std::string_view place) { return text.file.starts_with(place); });
}

bool IsMadeOfLettersDigitsAnd(char separator, const std::string& text) {
    // The letter is taken as `unsigned char`, because `std::isalnum` is undefined for negative
    // values.
    const auto fits = [&](unsigned char letter) { return std::isalnum(letter) || letter == separator; };
    // At least one separator is required, so "random_order_coin" fits and "coin" does not. An
    // empty text fails too, which lets callers read `front()` after this check.
    return text.find(separator) != std::string::npos && std::ranges::all_of(text, fits);
}

// What the code names

/// Whatever the game's own layers write in snake case is a keyword or a sound, but for a few names of the SDKs.
bool IsKeyword(const SourceText& text) {
    // Snake case that is no keyword. A name added here is no longer looked up in the tables, so a
    // real keyword in this set would go unchecked.
    static const std::set<std::string> others{"icon_small", "target_master", "goal_cam", "normal_goal_gim_cam"};
    return IsIn(text, {"framework", "services", "racer", "course", "platform", "screens", "debug"}) &&
           IsMadeOfLettersDigitsAnd('_', text.text) && std::islower(text.text.front()) && !others.contains(text.text) &&
           !IsSound(text.text);
}

/// In the table that its line asks, where the line shows which.
bool IsShipped(const SourceText& key) {
    // Cuts the line's text at the last arrow: `Service::Param()->GetInt(` leaves
    // `Service::Param()`. Without an arrow the whole text stays.
    const std::string_view call = std::string_view(key.before).substr(0, key.before.rfind("->"));
    const bool isArgument = key.before.ends_with('(');
    if (isArgument && call.ends_with("::HybridParam()")) return HasKeyword(Game().HybridParameter, key.text);
    if (isArgument && call.ends_with("::Param()")) return HasKeyword(Game().Parameter, key.text);
    // When the line doesn't show the table, a match in one of these four is enough. A keyword in
    // the wrong one would pass here, which is why the two cases above come first.
    return HasKeyword(Game().Parameter, key.text) || HasKeyword(Game().HybridParameter, key.text) ||
           HasKeyword(Game().Word, key.text) || HasKeyword(Game().AbTest, key.text);
}

void ExpectKeywords(const std::vector<const SourceText*>& keys) {
    for (const SourceText* key : keys) EXPECT_TRUE(IsShipped(*key)) << key->text << " in " << key->file;
    // These keys are put together from parts, and the scan looks only at whole texts. The loops
    // make 3 x 2 x 3 = 18 of them, such as "cam_follow_offset_x".
    for (const char* camera : {"cam", "goal_cam", "normal_goal_gim_cam"}) {
        for (const char* offset : {"follow", "aim"}) {
            for (const char axis : {'x', 'y', 'z'}) {
                const std::string key = fmt::format("{}_{}_offset_{}", camera, offset, axis);
                EXPECT_TRUE(HasKeyword(Game().Parameter, key)) << key;
            }
        }
    }
}

/// The resource that a text names, alone or joined to a folder of `ResourcesData` on its line; empty for none.
std::string ResourceNamedBy(const SourceText& text) {
    // Static, so the folders are gathered once and not for each text.
    static const auto folders = LinqExt::Where(SourceTexts(), &SourceText::file, "framework/resources_data.h");
    for (const SourceText* folder : folders) {
        // Reads the constant's name from its declaration: `char FieldPath[]` gives
        // `ResourcesData::FieldPath`. The folders must therefore be declared in this form, one
        // text to each.
        const std::size_t start = folder->before.find("char ") + std::strlen("char ");
        const std::string name = "ResourcesData::" + folder->before.substr(start, folder->before.find('[') - start);
        // Matches a folder joined by a plus sign, either bare or wrapped as in
        // `std::string(ResourcesData::FieldPath) + `.
        if (text.before.ends_with(name + " + ") || text.before.ends_with(name + ") + "))
            return folder->text + text.text;
        // Matches a format call whose first argument is the folder. The folder takes the place of
        // the leading "{}", so two characters are dropped.
        if (text.text.starts_with("{}") && text.after.starts_with(", " + name + ")"))
            return folder->text + text.text.substr(2);
    }
    // Effects are named without their folder.
    if (text.before.ends_with("RaceEffects::Create(") || text.before.ends_with("= Create("))
        return EffectPath + text.text;
    // Any other text counts as a path if it has a slash and starts with a capital, like
    // "Characters/RivalBody". One that ends in a slash is only a folder and names no resource.
    const bool isPath = IsMadeOfLettersDigitsAnd('/', text.text) && std::isupper(text.text.front());
    return isPath && !text.text.ends_with('/') ? text.text : "";
}

// What the tables name

void ExpectTemplates(const std::string& folder, const auto& table) {
    // An empty table would pass the loop below without checking anything.
    EXPECT_GT(table.Count(), 0) << folder;
    // Joins the two without a slash, so `folder` must bring its own.
    for (const auto& row : table.Values()) ExpectResource(folder + row.Name);
}

void ExpectCards(const std::string& folder, const auto& table) {
    // Each row needs three pictures: the icon itself and the two that `HybridDisplay` derives from
    // its path.
    for (const auto& row : table.Values()) {
        ExpectResource(folder + row.IconPath);
        ExpectResource(HybridDisplay::CardArt(row.IconPath));
        ExpectResource(HybridDisplay::MaskedCardArt(row.IconPath));
    }
}

void ExpectTheTablesResources() {
    ExpectTemplates(FieldPath, Game().Field);
    ExpectTemplates(GimmickPath, Game().Gimmick);
    ExpectTemplates(AfterGimmickPath, Game().AfterGimmick);
    ExpectTemplates(GoalGimmickPath, Game().GoalGimmick);
    ExpectTemplates(GoalGimmickPath, Game().HybridGoalGimmick);
    ExpectTemplates("Animals/", Game().Animal);
    // Converted to `std::string` because two character arrays can't be added.
    ExpectTemplates(std::string(SkinPath) + "/", Game().Skin);
    ExpectTemplates(std::string(SkinThumbPath) + "/", Game().Skin);
    ExpectCards(HybridCharacterPath, Game().Character);
    ExpectCards(HybridItemPath, Game().Item);
    for (const auto& row : Game().HybridLeague.Values()) ExpectResource(HybridDisplay::LeagueIcon(row.Id));
    for (const auto& row : Game().HybridMission.Values()) {
        // A mission without a type has no picture to look for.
        if (!row.MissionType.empty()) ExpectResource(MissionCell::SpriteFolder + row.MissionType);
    }
    for (const auto& row : Game().HybridGoalReward.Values()) ExpectResource(HybridGoalRewardIconPath + row.RewardType);
    // The type must be spelled like an enumerator of `GateType`; it names no resource.
    for (const auto& row : Game().Gate.Values()) EXPECT_TRUE(EnumExt::FromName<GateType>(row.Type)) << row.Type;
    for (const auto& rival : Game().HybridNpcRanking.Values()) {
        ExpectResource(HybridDisplay::NpcPicture(rival.IconPath));
        ExpectResource(HybridDisplay::Flag(rival.CountryId));
    }
}

/// The rows that the tables name, and the tuning that every race needs, by the account that the game downloads by.
void ExpectWhatEveryRaceNeeds() {
    for (const MasterProblem& problem : GameMasterCheck::ProblemsOf(Game())) ADD_FAILURE() << problem.Describe();
    // A number that the account names under a wrong name would be checked nowhere.
    for (const NeededNumber& needed : GameMasterCheck::NeededNumbers()) {
        const MasterTable* table = Game().FindTable(needed.table);
        // Leaves this function at once, since `table` is used below.
        ASSERT_TRUE(table) << needed.table;
        // A tuning table holds its numbers in rows found by keyword, so the name is sought there,
        // in either parameter table. In other tables it must be the name of a column.
        const bool isThere = GameMasterCheck::IsTuningTable(needed.table)
                                 ? HasKeyword(Game().Parameter, std::string(needed.name)) ||
                                       HasKeyword(Game().HybridParameter, std::string(needed.name))
                                 : std::ranges::count(table->Declaration(), needed.name, &TableColumn::Name) > 0;
        EXPECT_TRUE(isThere) << needed.table << " " << needed.name;
    }
}

void ExpectStates(const std::string& path, const std::vector<std::string>& states) {
    const Object* object = Instantiate(path);
    // Ends the check of this path only; the caller goes on with the next.
    ASSERT_TRUE(object) << path;
    for (const std::string& state : states) {
        const auto hasState = [&](const Animator* animator) { return animator->HasState(state); };
        // Each state may sit on a different animator of the object, so they need not all be on the
        // same one.
        EXPECT_TRUE(std::ranges::any_of(object->GetAllInChildren<Animator>(true), hasState)) << path << ": " << state;
    }
}

class Completeness : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so this runs before each test's body.
    Completeness() { RegisterContent(); }
};

TEST_F(Completeness, EveryEnvironmentHasTheKeywordsThatTheCodeReadsAndAllThatItsRowsName) {
    // Gathered once, outside the loop, because the source texts are the same for all environments;
    // only the tables differ.
    const auto keys = LinqExt::Where(SourceTexts(), IsKeyword);
    // Guards the scan itself: if it found nothing, the keyword checks would pass with nothing to
    // look up.
    ASSERT_GT(keys.size(), 100u);
    for (const std::string_view env : GlobalMasterEnv::All) {
        SCOPED_TRACE(env);
        // Must come before the checks, which read the tables through `GD::M()`.
        RestartIn(env);
        ExpectKeywords(keys);
        ExpectTheTablesResources();
        ExpectWhatEveryRaceNeeds();
        // Stops at the first environment with gaps, as the next ones would often repeat them.
        if (HasFailure()) return;
    }
}

TEST_F(Completeness, EveryResourceAndSoundThatTheCodeNamesExists) {
    for (const SourceText& text : SourceTexts()) {
        const bool namesNoResources = IsIn(text, {"sdk", "data", "platform/gdpr"});
        const bool namesPiecesOfPaths = IsIn(text, {"framework/resources_data", "framework/popup", "content/figure"});
        if (namesNoResources || namesPiecesOfPaths) continue;
        SCOPED_TRACE(text.file);
        if (const std::string path = ResourceNamedBy(text); !path.empty()) ExpectResource(path);
        // In these two places each text that doesn't start with "#" must be a sound. Elsewhere
        // only a text written directly into a play call counts, so a name passed through a
        // variable isn't seen there.
        const bool isSound = IsIn(text, {"course/race_feedback", "framework/hybrid_const"})
                                 ? !text.text.starts_with('#')
                                 : text.before.ends_with("PlaySE(") || text.before.ends_with("PlayBGM(");
        EXPECT_TRUE(!isSound || IsSound(text.text)) << text.text;
    }

    // Numbered names don't stand whole in the source, so the scan can't check them. Both ends are
    // included: 1 to 3 asks for "Boss1", "Boss2" and "Boss3".
    const auto expectNumbered = [](const std::string& stem, int first, int last) {
        for (int number = first; number <= last; ++number) ExpectResource(stem + std::to_string(number));
    };
    expectNumbered(std::string(HybridAvatarThumbPath) + "/", 1, HybridConst::MaxAvatarThumbNum);
    expectNumbered(std::string(HybridNpcThumbPath) + "/", 1, HybridConst::MaxNpcThumbNum);
    expectNumbered(std::string(HybridMatchingIconPath) + "Garden", 1, GardenService::GardenModelCount);
    expectNumbered(std::string(HybridCharacterPath) + "Boss/Boss", 1, 3);
    expectNumbered(std::string(CharaMaterialPath) + "NPC", 1, 4);
    expectNumbered(std::string(RateCubeMaterialPath) + "RateCube", 0, 4);
}

TEST_F(Completeness, EveryAnimatorHasTheStatesThatTheCodePlays) {
    std::vector<std::string> racerStates;
    for (const SourceText* state : LinqExt::Where(SourceTexts(), &SourceText::file, "course/animator_state_name.h"))
        racerStates.push_back(state->text);
    // Without any states `ExpectStates` would only check that the bodies can be built.
    ASSERT_FALSE(racerStates.empty());
    for (const auto& [path, recipe] : Templates::All()) {
        // The slash after `SkinPath` keeps out folders whose names merely begin with it.
        const bool isBody = path.starts_with(HybridCharacterPath) || path.starts_with(KDResource::Path(SkinPath) + "/");
        if (isBody || path == "Characters/RivalBody") ExpectStates(path, racerStates);
        if (path.starts_with("Animals/")) ExpectStates(path, {"Idle", "Run"});
    }
    // Walks the enum by number, so `HybridConfigPopup` must stay the last value and there must be
    // no gaps. A popup added after it would go unchecked.
    for (int popup = 0; popup <= static_cast<int>(Popup::HybridConfigPopup); ++popup)
        ExpectStates(KDPopupManager::TemplatePath(Popup{popup}), {BasePopup::ShowStateName, BasePopup::HideStateName});
    // The box popup needs its cells' states in addition to the two that the loop checks.
    ExpectStates(KDPopupManager::TemplatePath(Popup::SelectBoxPopup), {BoxCell::WaitStateName, BoxCell::OpenStateName});
}

}  // namespace
}  // namespace brisquel
