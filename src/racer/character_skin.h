#pragma once

#include "engine/scene/template.h"

namespace brisquel {

struct Material;

/// On the root of every body model: what a race needs to know of it.
class CharacterSkin : public Component {
public:
    /// Makes the ski boards.
    void Initialize();
    /// These two do nothing on a body without boards.
    void ShowSkiBoard() { SetSkiBoardsActive(true); }
    void HideSkiBoard() { SetSkiBoardsActive(false); }
    /// Dresses the body in its lane's colour: its first renderer gets the material.
    void Wear(const Material& material);

private:
    friend struct CharacterSkinBlueprint;

    void SetSkiBoardsActive(bool isActive);

    /// A board lies along its x axis: the left one is turned by -90 degrees under its foot, the right one by 90.
    Template _skiBoardPrefab;
    Ref<Object> _footLeft;
    Ref<Object> _footRight;

    Ref<Object> _skiBoardLeft;
    Ref<Object> _skiBoardRight;
};

/// The body of a character that two small figures run beside. Each of them has an animator of its own.
class FamilyCharacterSkin : public CharacterSkin {
public:
    Ref<Object> MiniLeftTrn() const { return _miniLeftTrn; }
    Ref<Object> MiniRightTrn() const { return _miniRightTrn; }
    Ref<Object> LeftShoulderTrn() const { return _leftShoulderTrn; }
    Ref<Object> RightShoulderTrn() const { return _rightShoulderTrn; }

private:
    friend struct CharacterSkinBlueprint;

    Ref<Object> _miniLeftTrn;
    Ref<Object> _miniRightTrn;
    Ref<Object> _leftShoulderTrn;
    Ref<Object> _rightShoulderTrn;
};

}  // namespace brisquel
