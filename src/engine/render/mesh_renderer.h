#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

/// Shows a mesh at its object's place. Those that share a mesh and differ only in tint are drawn in one call.
class MeshRenderer : public ListedComponent<MeshRenderer> {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {})
        : _mesh(std::move(mesh)), _material(std::move(material)) {}

    /// May be null, which shows nothing.
    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
    const Material& GetMaterial() const { return _material; }
    Material& GetMaterial() { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }

    /// On by default. A caster is drawn twice, so switch it off for the ground and for small details.
    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

    Bounds WorldBounds() const;

protected:
    void CopyVisualTo(Object& copy) const override;

private:
    MeshPtr _mesh;
    Material _material;
    bool _castsShadow = true;
};

}  // namespace brisquel
