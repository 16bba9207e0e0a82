#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

// What a player would see on the screen and could tap, found without drawing it.

namespace brisquel::drive {

struct TappableButton {
    std::string name;
    Vec2 point;
};

/// The interface's texts that are within view, in the order of drawing and without their tags.
std::vector<std::string> VisibleTexts();
/// Whether one of them contains `part`. A line break counts as a blank.
bool IsTextVisible(const std::string& part);

std::vector<TappableButton> TappableButtons();
std::vector<std::string> TappableButtonNames();
/// Each with the names of all that lies above it: `Home/Canvas/Footer/ShopTab`.
std::vector<std::string> TappableButtonPaths();
/// The first with one of these names. `Row/BuyBtn` means a `BuyBtn` somewhere below a `Row`. With `evenHeld`, also one
/// that a screen or popup still opening holds, which will take a tap once it has opened.
std::optional<TappableButton> FindTappableButton(const std::vector<std::string>& names, bool evenHeld = false);

/// For the reason of a failure.
std::string DescribeScreen();

}  // namespace brisquel::drive
