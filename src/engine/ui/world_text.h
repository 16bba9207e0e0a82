#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text_layout.h"

namespace brisquel {

class MeshRenderer;

struct WorldTextDef {
    /// Its size is in world units.
    TextStyle style{.size = 1};
    /// Around the object's origin, to wrap or shrink in. A side of zero sets no limit.
    Vec2 box;
    /// Always faces the main camera. Otherwise it lies in its object's x-y plane, to be read looking along +z.
    bool isBillboard = false;
};

/// A text in the 3D world, hidden by what stands before it. It keeps a child object of its own for the picture.
class WorldText final : public Component {
public:
    explicit WorldText(std::string text = {}, const WorldTextDef& def = {}) : _text(std::move(text)), _def(def) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetColor(Color color);
    float Alpha() const;
    void SetAlpha(float alpha);

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Rebuild();

    std::string _text;
    WorldTextDef _def;
    Ref<MeshRenderer> _renderer;
};

}  // namespace brisquel
