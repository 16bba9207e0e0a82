#pragma once

#include <vector>

#include "engine/scene/listed_component.h"
#include "engine/ui/ui_rect.h"

namespace brisquel {

/// The root of a tree of interface objects; its rectangle is kept on the play area. Within a canvas, parents are
/// drawn before their children and siblings in order. A canvas inside another is drawn at its own sort order.
class Canvas final : public ListedComponent<Canvas, UiElement> {
public:
    explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}

    /// Higher ones are drawn later and get the pointer first. Among equals, the one enabled last is on top.
    int SortOrder() const { return _sortOrder; }

    /// The live canvases, from the bottom to the top.
    static std::vector<Canvas*> Sorted();
    /// Follows a change of the screen's shape.
    static void FitAll();

private:
    void OnAttach() override;
    void OnEnable() override;
    void Fit();

    int _sortOrder;
};

/// Fades everything on and below its object, and can let the pointer pass through all of it.
class UiGroup final : public UiElement {
public:
    explicit UiGroup(float alpha = 1, bool takesPointer = true) : _alpha(alpha), _takesPointer(takesPointer) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }

private:
    float _alpha;
    bool _takesPointer;
};

/// Cuts off whatever of its object's children lies outside its rectangle, for the eye and for the pointer.
class Mask final : public UiElement {
public:
    explicit Mask(float cornerRadius = 0) : _cornerRadius(cornerRadius) {}

    float CornerRadius() const { return _cornerRadius; }

private:
    float _cornerRadius;
};

/// The object's component of that type if it is live, else null.
template <class T>
T* GetLive(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

}  // namespace brisquel
