#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace brisquel {

class CharacterSkin;
class Object;

/// The two small figures that go with a character of the skill `Family`. Without them, nothing here does anything.
class FamilyFigures {
public:
    /// Takes them from a `FamilyCharacterSkin`; any other skin, or null, has none.
    void Init(CharacterSkin* skin);

    void Play(std::string_view animatorState);
    void PutOnGround();
    void PutOnShoulders();

private:
    struct Figure {
        Ref<Object> object;
        Ref<Object> shoulder;
        Vec3 defaultLocalPos;
    };

    Ref<Object> _body;
    std::vector<Figure> _figures;
};

}  // namespace brisquel
