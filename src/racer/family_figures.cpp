/*
 * Moves the two small figures of a family body between the ground and its shoulders, and plays
 * their animations. Init fills the list that the other methods loop over; any other skin leaves
 * that list as it was, which at first is empty.
 */
#include "racer/family_figures.h"

#include "engine/anim/animator.h"
#include "racer/character_skin.h"

namespace brisquel {
namespace {

constexpr float ShoulderLift = 0.002f;

}  // namespace

void FamilyFigures::Init(CharacterSkin* skin) {
    const auto* family = dynamic_cast<FamilyCharacterSkin*>(skin);
    if (!family) return;
    _body = family->GetObject();
    // Each figure climbs onto the shoulder across from it.
    _figures = {{family->MiniLeftTrn(), family->RightShoulderTrn()},
                {family->MiniRightTrn(), family->LeftShoulderTrn()}};
    // The loops elsewhere use both references unchecked, so an incomplete pair is dropped here.
    std::erase_if(_figures, [](const Figure& figure) { return !figure.object || !figure.shoulder; });
    for (Figure& figure : _figures) figure.defaultLocalPos = figure.object->LocalPosition();
}

void FamilyFigures::Play(std::string_view animatorState) {
    for (const Figure& figure : _figures) {
        if (auto* animator = figure.object->GetInChildren<Animator>()) animator->Play(animatorState);
    }
}

void FamilyFigures::PutOnGround() {
    for (const Figure& figure : _figures) {
        // The parent changes first, since the stored position is relative to the body.
        figure.object->SetParent(_body.Get());
        figure.object->SetLocalPosition(figure.defaultLocalPos);
        figure.object->SetLocalRotation({});
    }
}

void FamilyFigures::PutOnShoulders() {
    for (const Figure& figure : _figures) {
        figure.object->SetParent(figure.shoulder.Get());
        figure.object->SetLocalPosition(Axis::Up * ShoulderLift);
    }
}

}  // namespace brisquel
