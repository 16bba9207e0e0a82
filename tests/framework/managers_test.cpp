/*
 * Exercises the popup and audio managers in a started game, mostly by emitting the clicks of named
 * buttons. Both managers are singletons that SetUp adds to the active scene, so the static helpers
 * work only after it has run.
 */
#include "content/content.h"
#include "content/scenes/loading_scene.h"
#include "engine/ui/button.h"
#include "framework/kd_audio_manager.h"
#include "framework/popup/common_popup.h"
#include "framework/popup/kd_popup_manager.h"
#include "services/player_service.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

class ManagersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterContent();
        AddLastingManagers(Scenes::Active());
        // The call is a toggle, so it is made only while sound is off; otherwise it would silence
        // the audio tests.
        if (!Service::Player()->Sound()) Service::Player()->SwitchEnableSound();
    }

    static KDPopupManager& Popups() { return *KDPopupManager::I(); }
    static KDAudioManager& Audio() { return *KDAudioManager::I(); }
    // Searches below the popup manager, so the popup that holds the button has to be created
    // first.
    static Button& ButtonNamed(const char* name) { return *Popups().GetObject().Find(name)->Get<Button>(); }
    static bool IsInputBlocked() { return Popups().GetObject().Find("InputBlockPanel")->IsActiveSelf(); }
};

TEST_F(ManagersTest, APopupsButtonActsOnceAndItsHideReleasesTheInput) {
    std::string log;
    Owner listener;
    const Ref popup = Popups().Create<CommonPopup>(Popup::Common);
    popup->YesEvent = [&] { popup->Hide([&] { log += "callback "; }); };
    popup->OnHide().Subscribe(listener, [&] { log += "signal "; });
    RunFrames(1);
    EXPECT_TRUE(IsInputBlocked());
    ButtonNamed("YesBtn").Clicked().Emit();
    // This click comes before any frame has passed, while the popup is still hiding. If it acted
    // too, the log would hold the callback twice.
    ButtonNamed("YesBtn").Clicked().Emit();
    RunSeconds(1);
    // The callback given to Hide runs before the OnHide signal.
    EXPECT_EQ(log, "callback signal ");
    // The Ref turns false once the popup is destroyed.
    EXPECT_FALSE(popup);
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_EQ(Popups().PopupCount(), 0);
}

TEST_F(ManagersTest, TheTermsCanBeAcceptedOnlyWithTheSwitchOn) {
    Popups().Create<BasePopup>(Popup::ConfirmationOfTermsPopup);
    EXPECT_FALSE(ButtonNamed("YesBtn").IsInteractable());
    Popups().GetObject().GetInChildren<Toggle>()->SetOn(true);
    EXPECT_TRUE(ButtonNamed("YesBtn").IsInteractable());
}

TEST_F(ManagersTest, TheGeneralSourceKeepsItsClipAndHoldsBackTheMusic) {
    EXPECT_TRUE(Audio().PlayBGM("walk"));
    // A general clip that is already playing is kept, so a request for another clip is refused, as
    // is the out-game music.
    EXPECT_FALSE(Audio().PlayBGM("box_stay"));
    EXPECT_FALSE(Audio().PlayOutGameBGM());
    Audio().CrossFadeBGM("box_stay", 0.5f, 0.5f);
    // Even one after the other the two half-second fades take 1 second, so by 1.5 the new clip is
    // at full volume.
    RunSeconds(1.5f);
    EXPECT_EQ(Audio().BgmSource().GetClip(), AudioClip::Find("BGM/box_stay"));
    EXPECT_EQ(Audio().BgmSource().Volume(), 1);
    Audio().StopBGM();
    // With the general source stopped the out-game music may start; the next call finds it started
    // and returns false.
    EXPECT_TRUE(Audio().PlayOutGameBGM());
    EXPECT_FALSE(Audio().PlayOutGameBGM());
}

TEST_F(ManagersTest, SwitchingSoundOffStopsTheFootstepsAndIgnoresAHastySecondTap) {
    Audio().PlayBGM("walk");
    Popups().ShowConfigPopup();
    ButtonNamed("SoundBtn").Clicked().Emit();
    // Sound is a toggle, so a second click that counted would switch it on again.
    ButtonNamed("SoundBtn").Clicked().Emit();
    EXPECT_FALSE(Service::Player()->Sound());
    EXPECT_FALSE(Audio().IsBGMPlaying());
}

}  // namespace
}  // namespace brisquel
