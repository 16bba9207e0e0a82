#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "autopilot/autopilot.h"
#include "command_table.h"
#include "course/in_game_manager.h"
#include "engine/render/screen.h"
#include "screen_reader.h"

namespace brisquel::drive {
namespace {

constexpr float LongestRest = 0.4f;
constexpr float LongestPause = 3;
constexpr float LongestSpurt = 10;
constexpr float LongestRace = 150;
constexpr float StandingChance = 0.3f;
constexpr float AstrayInRaceChance = 0.9f;
constexpr float SecondsPerDay = 24 * 60 * 60;
constexpr float DayAwayChance = 0.05f;
constexpr std::array Keys{Key::Enter, Key::Escape, Key::Backspace, Key::Space, Key::Up, Key::Left, Key{'d'}, Key{'s'}};
constexpr std::array Typed{"a", "42", "-", " ", "雪だるま", "'; --", "<color=red>", "{0}", "\xFF"};

template <class List>
const auto& AnyOf(const List& list, RandomStream& chance) {
    return list[chance.Range(0, static_cast<int>(list.size()))];
}

Vec2 AnyPoint(RandomStream& chance) {
    const float x = chance.Value();
    return Vec2(x, chance.Value()) * Screen::CanvasSize();
}

bool IsRaceOver() {
    return !InGameManager::I() || !InGameManager::I()->IsPlaying();
}

/// Taps that are aimed get through screens far sooner than blind ones. In a race the one button there leaves it, so
/// there they mostly go astray, or hardly a race would be run to its end.
Vec2 AnyButtonPoint(RandomStream& chance) {
    const std::vector<TappableButton> buttons = TappableButtons();
    const bool isAstray = !IsRaceOver() && chance.Value() < AstrayInRaceChance;
    return buttons.empty() || isAstray ? AnyPoint(chance) : AnyOf(buttons, chance).point;
}

void DoubleTap(Driver& driver) {
    const Vec2 point = AnyButtonPoint(driver.Chance());
    driver.Tap(point);
    driver.RunFor(driver.Chance().Range(0.0f, 0.15f));
    driver.Tap(point);
}

void DragAnywhere(Driver& driver) {
    const Vec2 from = AnyPoint(driver.Chance());
    driver.Drag(from, AnyPoint(driver.Chance()));
}

void UseKeyboard(Driver& driver) {
    driver.Type(AnyOf(Typed, driver.Chance()));
    driver.PressKey(AnyOf(Keys, driver.Chance()));
}

void LeaveAndReturn(Driver& driver) {
    driver.GetApp().SetPaused(true);
    driver.MoveClock(driver.Chance().Range(0.0f, LongestPause));
    if (driver.Chance().Value() < DayAwayChance) driver.MoveClock(SecondsPerDay);
    driver.GetApp().SetPaused(false);
}

/// Lets the autopilot hold the stick for a while, or until the race is over.
void Steer(Driver& driver, float seconds) {
    Autopilot pilot;
    const Owner steering;
    driver.BeforeFrame().Subscribe(steering, [&] { driver.HoldStick(pilot.Steer()); });
    std::ignore = driver.RunUntil(IsRaceOver, seconds);
    driver.HoldStick({});
}

/// Blind hands alone would never win, nor see what follows a win.
void RaceProperly(Driver& driver) {
    Steer(driver, driver.Chance().Range(0.0f, LongestSpurt));
}

/// Random hands lose most races that they don't leave, and would hardly ever see what follows a win; standing still
/// mostly loses, and shows what follows a loss.
void RaceToTheEnd(Driver& driver) {
    if (driver.Chance().Value() >= StandingChance) return Steer(driver, LongestRace);
    driver.HoldStick({});
    std::ignore = driver.RunUntil(IsRaceOver, LongestRace);
}

}  // namespace

void AddMonkeyCommand(CommandTable& table, Driver& driver) {
    auto& tricks = table.monkeyTricks;
    tricks.insert(tricks.end(), 3, [&] { driver.Tap(AnyButtonPoint(driver.Chance())); });
    tricks.push_back([&] { driver.Tap(AnyPoint(driver.Chance())); });
    for (const auto trick : {DoubleTap, DragAnywhere, UseKeyboard, LeaveAndReturn, RaceProperly, RaceToTheEnd}) {
        tricks.push_back([&driver, trick] { trick(driver); });
    }
    // Aimed taps in a race mostly hit the button that leaves it; without more races run to the end, the screens
    // that follow a win (the clear panel's skin offer among them) would hardly ever meet random input.
    tricks.insert(tricks.end(), 2, [&] { RaceToTheEnd(driver); });

    const auto visited = std::make_shared<std::set<std::string>>();
    table.commands["visited"] = [visited](Arguments&) { PrintResult({{"visited", *visited}}); };
    table.commands["monkey"] = [&, visited](Arguments& arguments) {
        for (const double end = driver.Elapsed() + arguments.Seconds(); driver.Elapsed() < end; driver.Step()) {
            for (const std::string& path : TappableButtonPaths()) visited->insert(path);
            AnyOf(table.monkeyTricks, driver.Chance())();
            driver.RunFor(driver.Chance().Range(0.0f, LongestRest));
        }
    };
}

}  // namespace brisquel::drive
