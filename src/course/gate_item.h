#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/enum_ext.h"

namespace brisquel {

class MeshRenderer;
class WorldText;

enum class GateType { Plus, Minus, Multiple, Divide };

template <>
inline constexpr std::array EnumNames<GateType>{"Plus", "Minus", "Multiple", "Divide"};

/// A panel that does arithmetic on the snow count of the first racer through it: the root of "Item/GateItem", which
/// has a trigger and the tag "Gate". It sinks by 3 when used, so it is no taller than that.
class GateItem : public Component {
public:
    void Init(int value, GateType type);
    /// The count after the gate, from 0 to the limit.
    int GetCalculateByGateNum(int snowCount, int limit) const;
    void OnHit();

private:
    friend struct GateBlueprint;

    Ref<WorldText> _valText;
    /// The see-through pane behind the text. It and the frame are tinted green or red.
    Ref<MeshRenderer> _bg;
    std::vector<Ref<MeshRenderer>> _renderers;

    int _value = 0;
    GateType _gateType = GateType::Plus;
    bool _isGotItem = false;
};

}  // namespace brisquel
