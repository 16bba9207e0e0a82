/*
 * Gives popups their common window, their show and hide clips, and their wiring. A template calls
 * AddWindow first, builds its controls under the node returned, and passes them to Wire.
 */
#include "content/popups/popup_blueprint.h"

namespace brisquel {
namespace {

// Key times are fractions of the clip's length: 0.6 in a clip of 0.28 seconds is 0.168 seconds.
// "Window" and "Alpha" must match the names used in AddWindow.
Clip Transition(const char* name, float seconds, std::vector<Keyframe> scale, std::vector<Keyframe> alpha) {
    return {.name = name,
            .seconds = seconds,
            .loops = false,
            .tracks = {{"Window", Channel::Scale, std::move(scale)}, {"Alpha", Channel::Value, std::move(alpha)}}};
}

const ClipSet& PopupClips() {
    // Built on first use and then shared by the animators of all popups.
    static const ClipSet clips{{
        Transition(BasePopup::ShowStateName, 0.28f, {{0, Vec3(0.7f)}, {0.6f, Vec3(1.05f)}, {1, Vec3(1)}},
                   {{0, Vec3(0)}, {0.5f, Vec3(1)}}),
        Transition(BasePopup::HideStateName, 0.16f, {{0, Vec3(1)}, {1, Vec3(0.8f)}}, {{0, Vec3(1)}, {1, Vec3(0)}}),
    }};
    return clips;
}

// A missing button gives a null label, so Wire accepts popups without one.
Text* LabelOf(Ref<Button> button) {
    return button ? button->GetObject().GetInChildren<Text>() : nullptr;
}

}  // namespace

Object& PopupBlueprint::AddWindow(Object& root) {
    UiGroup& group = root.Add<UiGroup>();
    // Added before the window, so it lies behind it. It fades with the group but does not scale.
    Ui::Dimmer(root, "Dimmer");
    Animator& animator = root.Add<Animator>(PopupClips());
    animator.SetUnscaled(true);
    animator.BindValue("Alpha", [&group](float alpha) { group.SetAlpha(alpha); });
    return Ui::Node(root, "Window");
}

void PopupBlueprint::Wire(BasePopup& popup, const Parts& parts) {
    popup._title = parts.title;
    popup._description = parts.description;
    popup._yesBtn = parts.yesBtn;
    popup._noBtn = parts.noBtn;
    popup._closeBtn = parts.closeBtn;
    popup._yesTxt = LabelOf(parts.yesBtn);
    popup._noTxt = LabelOf(parts.noBtn);
}

}  // namespace brisquel
