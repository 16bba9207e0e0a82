/*
 * Watches the player every frame and shows a panel at the top of the screen once they have stood
 * without snow on a bridge or stair for a while. The panel is switched on and off rather than
 * destroyed, so it can come back later in the race.
 */
#include "content/racer/snow_hint.h"

#include "content/kit/ui_kit.h"
#include "content/kit/ui_motion.h"
#include "course/character_manager.h"
#include "course/in_game_manager.h"
#include "engine/core/time.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "services/hybrid_player_service.h"

namespace brisquel {
namespace {

constexpr int LastHintedStage = 4;
constexpr float PatienceSeconds = 1.2f;

int StageNum(const InGameManager& race) {
    return race.Order() ? race.Order()->Id : Service::HybridPlayer()->CurrentStageNum();
}

bool IsOutOfSnow(const InGameManager& race) {
    if (!race.IsPlaying() || StageNum(race) > LastHintedStage) return false;
    const CharacterPresenter* player = CharacterManager::I()->GetPlayerPresenter();
    // A player who is not there yet counts as not stuck.
    if (!player || player->Model().SnowCount.Value() > 0) return false;
    const CharacterStateType state = player->Model().CurrentStateType.Value();
    return state == CharacterStateType::Bridge || state == CharacterStateType::Stair;
}

}  // namespace

void AddSnowHint(Object& parent, const InGameManager& race) {
    Object& hint = Ui::Panel(parent, "SnowHint", RectDef::At(Anchor::Top, {0, -230}, {500, 128}));
    hint.SetActive(false);
    hint.Add<UiGroup>(1.0f, false);
    Ui::Icon(Ui::PopIn(hint), "Snowball", "Icon/Snowball", RectDef::Docked(Anchor::Left, {20, 4}, Vec2(84)));
    Ui::Paragraph(hint, "Text", "Out of snow!\nGo back and roll more.", RectDef::Stretched({112, 20, 8, 16}), 30);
    // The hint is inactive while this counts, so the callback must also run on an inactive object.
    // A single frame with snow or off the gimmick sets the count back to 0. The race is held by
    // reference and has to outlive the hint.
    hint.EveryFrame([&hint, &race, stuckSeconds = 0.0f]() mutable {
        stuckSeconds = IsOutOfSnow(race) ? stuckSeconds + Time::Delta() : 0;
        hint.SetActive(stuckSeconds > PatienceSeconds);
    });
}

}  // namespace brisquel
