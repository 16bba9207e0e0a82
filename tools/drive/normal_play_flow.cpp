#include "course/in_game_manager.h"
#include "framework/constants.h"
#include "play_command.h"
#include "screen_reader.h"

namespace brisquel::drive {
namespace {

/// Past the result panel and the skin offer, without a video.
const std::vector<std::string> WaysOn{"NextBtn", "CloseBtn"};

bool IsAtHome() {
    return FindTappableButton({"StartBtn"}).has_value();
}

// The auto-next variant starts most of its races by itself.
bool IsReady() {
    return Scenes::ActiveName() == GlobalSceneName::InGame && (IsAtHome() || InGameManager::I()->IsPlaying());
}

void LeaveRace(Driver& driver) {
    const Ref<InGameManager> race = InGameManager::I();
    while (race) {
        Await(driver, "a way on", [race] { return !race || FindTappableButton(WaysOn); });
        if (race) driver.TapButton(WaysOn);
        // A button that has done its work is given time to go.
        Await(driver, "the screen to move on", [race] { return !race || !FindTappableButton({"NextBtn"}); });
    }
    Await(driver, "the next race", IsReady);
}

RaceReport PlayRace(Driver& driver) {
    if (IsAtHome()) driver.TapButton({"StartBtn"});
    RaceReport report{.stage = InGameManager::I()->Order()->Id, .type = "Normal", .outcome = RunRace(driver)};
    LeaveRace(driver);
    return report;
}

void GoHome(Driver& driver) {
    // A race that began by itself may still be holding the button.
    if (!FindTappableButton({"HomeReturnBtn"}, true)) return;
    driver.TapButton({"HomeReturnBtn"});
    Await(driver, "the home overlay", IsAtHome);
}

}  // namespace

PlayFlow NormalPlayFlow() {
    return {.mode = "normal", .isReady = IsReady, .playRace = PlayRace, .goHome = GoHome};
}

}  // namespace brisquel::drive
