/*
 * Shows an arithmetic operation on a panel, computes its result for a given snow count and sinks
 * the panel once it is used. `GetCalculateByGateNum` changes nothing and `OnHit` computes nothing,
 * so applying the result is up to the caller.
 */
#include "course/gate_item.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/world_text.h"

namespace brisquel {
namespace {

// Indexed by the value of `GateType`, so the order must match that of the enum.
constexpr std::array Signs{"+", "-", "×", "÷"};
constexpr Color GainColor{0, 0.8f, 0.3f};
constexpr Color LossColor{1, 0, 0};
constexpr float PaneAlpha = 0.4f;
constexpr float SinkDepth = 3;
constexpr float SinkSeconds = 1;

}  // namespace

void GateItem::Init(int value, GateType type) {
    _value = value;
    _gateType = type;
    // Widened first because the absolute value of the lowest `int` does not fit in an `int`.
    _valText->SetText(fmt::format("{}{}", Signs[static_cast<int>(type)], std::abs(std::int64_t{value})));
    const Color color = type == GateType::Plus || type == GateType::Multiple ? GainColor : LossColor;
    _bg->GetMaterial().tint = color.WithAlpha(PaneAlpha);
    for (const Ref<MeshRenderer>& renderer : _renderers) renderer->GetMaterial().tint = color;
}

int GateItem::GetCalculateByGateNum(int snowCount, int limit) const {
    // In 64 bits the product of two `int` values cannot overflow before it is clamped.
    std::int64_t count = snowCount;
    switch (_gateType) {
        case GateType::Plus: count += _value; break;
        case GateType::Minus: count -= _value; break;
        case GateType::Multiple: count *= _value; break;
        // Dividing by zero gives 0, and other quotients lose their fraction: 7 ÷ 2 leaves 3.
        case GateType::Divide: count = _value == 0 ? 0 : count / _value; break;
    }
    // With a limit of 100, 40 × 3 gives 100 and 5 - 8 gives 0. A negative limit is raised to 0
    // because `std::clamp` needs its upper bound to be no lower than its lower one.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::max(limit, 0)));
}

void GateItem::OnHit() {
    if (std::exchange(_isGotItem, true)) return;
    // Switched off at once, as the panel stays active for the second it takes to sink.
    GetObject().Get<Collider>()->SetEnabled(false);
    Tweens::LocalMoveBy(GetObject(), -Axis::Up * SinkDepth, SinkSeconds).OnComplete(*this, [this] {
        GetObject().SetActive(false);
    });
}

}  // namespace brisquel
