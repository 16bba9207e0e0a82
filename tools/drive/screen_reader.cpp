/*
 * Answers what texts are in view and which buttons a tap can reach. The button queries start from
 * one list, `LiveButtons`, and keep those on which `Pointer::FindPointOn` gives a point; the texts
 * come from a walk over the graphics with a painter whose output is thrown away. Nothing is
 * cached: each call walks the interface anew, so an answer holds only until the interface changes.
 */
#include "screen_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "course/stage_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "framework/constants.h"

namespace brisquel::drive {
namespace {

/// Those that a tap would click now, of the top canvas first; with `evenHeld`, also those that a screen or popup still
/// opening holds.
std::vector<Button*> LiveButtons(bool evenHeld = false) {
    std::vector<Button*> buttons;
    for (const Canvas* canvas : Canvas::Sorted()) {
        std::vector<Button*> own = canvas->GetObject().GetAllInChildren<Button>();
        // A search from an outer canvas also finds the buttons of a canvas nested in it. Keeping
        // only those whose own canvas is this one lists each button once, at the place of its own
        // canvas.
        std::erase_if(own, [canvas, evenHeld](const Button* button) {
            return !button->IsLive() || !(evenHeld ? button->IsInteractable() : button->TakesTaps()) ||
                   button->GetObject().GetInParents<Canvas>() != canvas;
        });
        // The canvas handled last ends up first, while the buttons of one canvas keep their order:
        // canvases A and B with a1, a2 and b1 give b1, a1, a2.
        buttons.insert(buttons.begin(), own.begin(), own.end());
    }
    return buttons;
}

// Matches the path from its end: the last name must be the object's own, and the rest must fit
// some object above it, with gaps allowed. `Row/BuyBtn` fits `Home/Row/Cell/BuyBtn`: `Cell` fails,
// then `Row` fits. Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
bool IsNamed(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    for (const Object* above = object.Parent(); above && slash != path.npos; above = above->Parent()) {
        if (IsNamed(*above, path.substr(0, slash))) return true;
    }
    return slash == path.npos;
}

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// A normal course whose tables give it no field before the goal's: no race at all, since it is won as it starts, and
/// the next one with it, so that the way home may never come up.
bool IsOnCourseThatCantBeBuilt() {
    return Scenes::IsLoaded(GlobalSceneName::InGame) && StageManager::I() && StageManager::I()->FieldList().size() <= 1;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    CanvasMesh unusedMesh;
    Atlas unusedAtlas;
    std::vector<std::string> texts;
    VisitGraphics(Painter(unusedMesh, unusedAtlas), [&](const Graphic& graphic, const Painter& painter) {
        const auto* text = dynamic_cast<const Text*>(&graphic);
        if (text && !text->GetText().empty() && painter.Reaches(text->Typeset().bounds)) texts.push_back(text->Plain());
    });
    return texts;
}

// Only the text's line breaks are replaced, so a `part` with a line break in it never matches,
// while an empty one matches as soon as any text is visible.
bool IsTextVisible(const std::string& part) {
    return std::ranges::any_of(VisibleTexts(), [&](std::string text) {
        std::ranges::replace(text, '\n', ' ');
        return text.find(part) != text.npos;
    });
}

std::vector<TappableButton> TappableButtons() {
    std::vector<TappableButton> tappable;
    for (const Button* button : LiveButtons()) {
        if (const auto point = Pointer::FindPointOn(*button)) tappable.push_back({button->GetObject().Name(), *point});
    }
    return tappable;
}

std::vector<std::string> TappableButtonNames() {
    std::vector<std::string> names;
    for (const TappableButton& button : TappableButtons()) names.push_back(button.name);
    return names;
}

std::vector<std::string> TappableButtonPaths() {
    std::vector<std::string> paths;
    for (const Button* button : LiveButtons()) {
        if (Pointer::FindPointOn(*button)) paths.push_back(PathOf(button->GetObject()));
    }
    return paths;
}

std::optional<TappableButton> FindTappableButton(const std::vector<std::string>& names, bool evenHeld) {
    for (const Button* button : LiveButtons(evenHeld)) {
        const Object& object = button->GetObject();
        if (std::ranges::none_of(names, [&](const std::string& name) { return IsNamed(object, name); })) continue;
        // A button with a fitting name but no point to tap is passed over, and the next one is
        // tried. The order of the buttons decides, not that of `names`.
        if (const auto point = Pointer::FindPointOn(*button)) return TappableButton{object.Name(), *point};
    }
    return std::nullopt;
}

std::string DescribeScreen() {
    const bool isCourseUnbuilt = IsOnCourseThatCantBeBuilt();
    std::string description =
        fmt::format("the scene is '{}'{}, with the buttons [{}] and the texts [{}]", Scenes::NewestName(),
                    isCourseUnbuilt ? " over a course that can't be built" : "", fmt::join(TappableButtonNames(), ", "),
                    fmt::join(VisibleTexts(), " | "));
    // Texts may hold line breaks; the report stays on one line.
    std::ranges::replace(description, '\n', ' ');
    return description;
}

}  // namespace brisquel::drive
