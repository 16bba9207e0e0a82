#pragma once

#include "engine/scene/component.h"

namespace brisquel {

struct ItemDTO;

/// The small copy of the carried item that a family figure rolls.
class FamilyBall : public Component {
public:
    void Init(const ItemDTO& itemDto);
};

}  // namespace brisquel
