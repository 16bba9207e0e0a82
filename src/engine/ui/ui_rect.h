#pragma once

#include "engine/core/subject.h"
#include "engine/scene/object.h"
#include "engine/ui/area.h"

namespace brisquel {

/// Where a rectangle sits in its parent's.
struct RectDef {
    /// Fractions of the parent. Where the two differ, the rectangle stretches with it.
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    /// From the anchors to the pivot.
    Vec2 position;
    /// Added to the distance between the anchors.
    Vec2 sizeDelta;

    /// Pivots on its centre, which lies at `position` from the parent's `anchor`.
    static RectDef At(Vec2 anchor, Vec2 position, Vec2 size);
    /// Pivots on its own `anchor` point, so that a zero `position` puts it flush with that side or corner.
    static RectDef Docked(Vec2 anchor, Vec2 position, Vec2 size);
    static RectDef Centered(Vec2 size, Vec2 position = {}) { return At(Anchor::Center, position, size); }
    static RectDef Stretched(const Insets& margins = {});
    /// As wide as the parent, along its top or bottom side.
    static RectDef TopBar(float height, const Insets& margins = {});
    static RectDef BottomBar(float height, const Insets& margins = {});
};

/// The rectangle of an interface object. Its pivot is the object's own position, so whatever moves, scales or turns
/// the object does so to the rectangle, and every value is right as soon as it is set. World space is canvas units
/// from the lower left corner of the play area. A parent without a rectangle counts as a point.
class UiRect final : public Component {
public:
    explicit UiRect(const RectDef& def = RectDef::Stretched()) : _def(def) {}

    /// A new last child of `parent` with a rectangle.
    static Object& AddChild(Object& parent, std::string name, const RectDef& def = RectDef::Stretched());
    /// The object's rectangle. One that has none is given one that fills its parent.
    static UiRect& Of(Object& object);

    RectDef Def() const;
    void Set(const RectDef& def);

    Vec2 AnchoredPosition() const { return Vec2(GetObject().LocalPosition()) - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _def.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return AnchorSpan() + _def.sizeDelta; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, _def.sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({_def.sizeDelta.x, height - AnchorSpan().y}); }
    Vec2 Pivot() const { return _def.pivot; }
    Subject<>& Resized() { return _resized; }

    /// In the object's own space.
    Area LocalArea() const { return {-_def.pivot * Size(), (1.0f - _def.pivot) * Size()}; }
    /// The upright bounds in world space.
    Area WorldArea() const;
    Vec3 WorldCenter() const { return GetObject().ToWorld(Vec3(LocalArea().Center(), 0)); }
    Vec2 ToLocal(Vec2 worldPoint) const { return GetObject().ToLocal(Vec3(worldPoint, 0)); }
    /// Never, while it is scaled to nothing.
    bool Contains(Vec2 worldPoint) const;

private:
    void OnAttach() override;
    void OnReparent(bool keptWorldPlace) override;
    void CopyVisualTo(Object& copy) const override { copy.Add<UiRect>(Def()); }

    Vec2 AnchorPoint() const { return _parentArea.At(glm::mix(_def.anchorMin, _def.anchorMax, _def.pivot)); }
    Vec2 AnchorSpan() const { return (_def.anchorMax - _def.anchorMin) * _parentArea.Size(); }
    Area FindParentArea() const;
    void FollowParent(const Area& parentArea);
    void AnnounceArea();

    /// Its `position` is stale once attached: the object's transform holds it.
    RectDef _def;
    Area _parentArea;
    Area _announcedArea;
    Subject<> _resized;
};

/// Base of the components that work on their object's rectangle, which is added if there is none.
/// A subclass that overrides `OnAttach` calls this one first.
class UiElement : public Component {
public:
    UiRect& Rect() const { return *_rect; }

protected:
    void OnAttach() override { _rect = UiRect::Of(GetObject()); }

private:
    Ref<UiRect> _rect;
};

}  // namespace brisquel
