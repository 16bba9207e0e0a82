/*
 * Places interface rectangles by anchors, pivot and size within the parent's area. The object's
 * transform holds the live position, `_def` the other values and `_parentArea` a copy of the
 * parent's local area. A changed area is handed down to the child rectangles, which set themselves
 * again and pass on their own changes, before the resize signal goes out.
 */
#include "engine/ui/ui_rect.h"

#include <utility>

namespace brisquel {
namespace {

RectDef Bar(Vec2 side, float height, const Insets& margins) {
    // With margins of 10 left and 30 right, the bar is 40 narrower than the parent and its middle
    // shifts by -10.
    return {.anchorMin = {0, side.y},
            .anchorMax = {1, side.y},
            .pivot = side,
            .position = {(margins.left - margins.right) / 2, side == Anchor::Top ? -margins.top : margins.bottom},
            .sizeDelta = {-margins.Total().x, height}};
}

}  // namespace

RectDef RectDef::At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .sizeDelta = size};
}

RectDef RectDef::Docked(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = position, .sizeDelta = size};
}

RectDef RectDef::Stretched(const Insets& margins) {
    return {.anchorMin = Anchor::BottomLeft,
            .anchorMax = Anchor::TopRight,
            .position = Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f,
            .sizeDelta = -margins.Total()};
}

RectDef RectDef::TopBar(float height, const Insets& margins) {
    return Bar(Anchor::Top, height, margins);
}

RectDef RectDef::BottomBar(float height, const Insets& margins) {
    return Bar(Anchor::Bottom, height, margins);
}

Object& UiRect::AddChild(Object& parent, std::string name, const RectDef& def) {
    return parent.AddChild(std::move(name)).Add<UiRect>(def).GetObject();
}

UiRect& UiRect::Of(Object& object) {
    UiRect* rect = object.Get<UiRect>();
    return rect ? *rect : object.Add<UiRect>();
}

RectDef UiRect::Def() const {
    RectDef def = _def;
    def.position = AnchoredPosition();
    return def;
}

void UiRect::Set(const RectDef& def) {
    _def = def;
    // `_def` has to be stored first, because the anchor point is worked out from its anchors and
    // pivot.
    SetAnchoredPosition(def.position);
    AnnounceArea();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    GetObject().SetLocalPosition(Vec3(AnchorPoint() + position, GetObject().LocalPosition().z));
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    _def.sizeDelta = sizeDelta;
    AnnounceArea();
}

Area UiRect::WorldArea() const {
    const Area local = LocalArea();
    const Vec2 center = WorldCenter();
    // Starting from the centre adds nothing to the bounds, since it lies between the corners even
    // when the object is turned.
    Area bounds{center, center};
    for (const Vec2& corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        const Vec2 point = GetObject().ToWorld(Vec3(local.At(corner), 0));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool UiRect::Contains(Vec2 worldPoint) const {
    const Vec3 scale = GetObject().WorldScale();
    // The scale is tested first because a flattened transform has no inverse to bring the point
    // into local space.
    return std::abs(scale.x * scale.y) > 1e-8f && LocalArea().Contains(ToLocal(worldPoint));
}

void UiRect::OnAttach() {
    _parentArea = FindParentArea();
    Set(_def);
}

void UiRect::OnReparent(bool keptWorldPlace) {
    if (!keptWorldPlace) return FollowParent(FindParentArea());
    // Measured against the old parent, before its area is replaced. A width of 100 stretched
    // across a parent of 300 has a delta of -200; under a parent of 500 it becomes -400.
    const Vec2 size = Size();
    _parentArea = FindParentArea();
    SetSize(size);
}

Area UiRect::FindParentArea() const {
    const Object* parent = GetObject().Parent();
    const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalArea() : Area();
}

void UiRect::FollowParent(const Area& parentArea) {
    // Def() must run while the old area is still in place. An object at 110 with its anchor point
    // at 100 has position 10; if the anchor point moves to 200, the object goes to 210.
    const RectDef def = Def();
    _parentArea = parentArea;
    Set(def);
}

void UiRect::AnnounceArea() {
    const Area area = LocalArea();
    // The local area is relative to the pivot, so a plain move ends here; the children follow
    // through the transform.
    if (std::exchange(_announcedArea, area) == area) return;
    for (const Object* child : GetObject().Children()) {
        if (UiRect* rect = child->Get<UiRect>()) rect->FollowParent(area);
    }
    _resized.Emit();
}

}  // namespace brisquel
