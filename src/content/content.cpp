/*
 * Gathers the registration of the game's content into one call, made by `App` before it loads its
 * first scene and by the render benchmark before it builds its own.
 */
#include "content/content.h"

#include "content/course/course_templates.h"
#include "content/debug/debug_menu_blueprint.h"
#include "content/figure/figure_templates.h"
#include "content/figure/portraits.h"
#include "content/hybrid/hybrid_in_game_scene.h"
#include "content/normal/in_game_scene.h"
#include "content/normal/reward_popups.h"
#include "content/normal/skin_scene.h"
#include "content/popups/house_ads.h"
#include "content/popups/system_popups.h"
#include "content/racer/race_rig.h"
#include "content/racer/racer_blueprint.h"
#include "content/scenes/home_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/special_offer_scene.h"

namespace brisquel {

// New content needs its registering call added here, or its paths stay unknown to the game.
void RegisterContent() {
    RegisterFigures();
    RegisterPortraits();
    RegisterCourse();
    RegisterSystemPopups();
    RegisterHouseAds();
    RegisterSpecialOfferScene();
    RegisterDebugMenu();
    RegisterLoadingScene();
    RegisterHomeScene();
    RegisterHybridInGameScene();
    RegisterInGameScene();
    RegisterSkinScene();
    RegisterRewardPopups();
    RegisterRacers();
    // The race benchmark builds its scene from the same blueprint, after an `App` has run this.
    RaceRigBlueprint::RegisterTemplates();
}

}  // namespace brisquel
