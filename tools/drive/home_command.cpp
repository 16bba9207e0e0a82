/*
 * Brings the game from whatever screen it shows to the home screen of the chosen mode, by looking,
 * tapping and looking again. `FindHome` asks `IsAt` whether that screen has stayed up, and
 * otherwise taps what `ChooseButton` picks. Meanwhile the autopilot steers before each frame, so
 * that a race under way can come to its end. The limits count the driver's game time, not real
 * time.
 */
#include <fmt/format.h>

#include "autopilot/autopilot.h"
#include "command_table.h"
#include "course/in_game_manager.h"
#include "framework/constants.h"
#include "screen_reader.h"

namespace brisquel::drive {
namespace {

constexpr double Patience = 400;
constexpr double LookSeconds = 0.5;
/// A home screen may yet be covered by what follows a race.
constexpr double SettleSeconds = 3;
/// Now and then another button is tried, since a panel may want a choice before it lets the player go.
constexpr float WayOutChance = 0.8f;

struct HomeScreen {
    const char* scene;
    /// The button on the other mode's home screen that leads here.
    const char* entrance;
};

// The `home` command indexes this with the position of its argument, so normal must stay first and
// hybrid second.
constexpr HomeScreen Homes[] = {{GlobalSceneName::InGame, "ClassicBtn"}, {GlobalSceneName::Home, "LeagueBtn"}};

const std::vector<std::string> WaysOut{"YesBtn",      "CloseBtn", "CloseButton", "NextBtn", "SimpleNextBtn",
                                       "LoseNextBtn", "BackBtn",  "TouchBtn",    "HomeTab", "HomeReturnBtn"};

bool IsAt(const HomeScreen& home) {
    // While `DebugCloseBtn` can be tapped this does not count as home, even with a start button in
    // reach; `ChooseButton` then looks for that button before the ways out.
    return Scenes::NewestName() == home.scene && !FindTappableButton({"DebugCloseBtn"}) &&
           FindTappableButton({"StartBtn", "SquareStartBtn"});
}

bool IsRacing() {
    return InGameManager::I() && InGameManager::I()->IsPlaying();
}

std::optional<TappableButton> ChooseButton(const HomeScreen& home, RandomStream& chance) {
    if (auto entrance = FindTappableButton({"DebugCloseBtn", home.entrance})) return entrance;
    // The chance is drawn only if a way out was found, so what is on the screen also shifts the
    // later draws of a seeded run.
    if (auto wayOut = FindTappableButton(WaysOut); wayOut && chance.Value() < WayOutChance) return wayOut;

    std::vector<TappableButton> buttons = TappableButtons();
    std::erase_if(buttons, [](const TappableButton& button) { return button.name == "DebugMenuBtn"; });
    if (buttons.empty()) return std::nullopt;
    return buttons[chance.Range(0, static_cast<int>(buttons.size()))];
}

void FindHome(Driver& driver, const HomeScreen& home) {
    Autopilot pilot;
    const Owner steering;
    driver.BeforeFrame().Subscribe(steering, [&] { driver.HoldStick(pilot.Steer()); });
    for (const double end = driver.Elapsed() + Patience; driver.Elapsed() < end; driver.RunFor(LookSeconds)) {
        // `RunUntil` gives false when the time runs out, so this returns only once the home screen
        // has stood for all of `SettleSeconds`.
        if (!driver.RunUntil([&] { return !IsAt(home); }, SettleSeconds)) return;
        if (const auto button = ChooseButton(home, driver.Chance())) driver.Tap(button->point);
    }
    throw Failure(fmt::format("waited {} s for {}; {}", Patience, IsRacing() ? "the race to end" : "a way home",
                              DescribeScreen()));
}

}  // namespace

void AddHomeCommand(CommandTable& table, Driver& driver) {
    table.commands["home"] = [&driver](Arguments& arguments) {
        FindHome(driver, Homes[arguments.Choice({"normal", "hybrid"})]);
    };
}

}  // namespace brisquel::drive
