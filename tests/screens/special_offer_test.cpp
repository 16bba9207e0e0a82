/*
 * Runs the special offer scene for 30 seconds at each of two frame lengths and counts how often
 * its demo starts over.
 */
#include "screens/hybrid_home_test.h"
#include "screens/outgame/special_offer/preview_character.h"

namespace brisquel {
namespace {

using SpecialOfferTest = ScreenTest;

TEST_F(SpecialOfferTest, TheDemoGoesRoundAndRound) {
    for (const float step : {1.0f / 60, 0.05f}) {
        frameSeconds = step;
        Scenes::Load(GlobalSceneName::SpecialOffer);
        RunFrames(1);
        const PreviewCharacterModel& demo = *Scenes::FindFirst<PreviewCharacterPresenter>()->Model();
        int laps = 0;
        for (float time = 0; time < 30; time += step) {
            const bool wasFinished = demo.CurrentStateType() == PreviewCharacterStateType::Finished;
            RunFrames(1);
            // A lap counts when one frame leads from Finished straight to Field.
            laps += wasFinished && demo.CurrentStateType() == PreviewCharacterStateType::Field;
        }
        EXPECT_GE(laps, 3);
    }
}

}  // namespace
}  // namespace brisquel
