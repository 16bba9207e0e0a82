#pragma once

#include <deque>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/viewpoint.h"

namespace brisquel {

class MeshRenderer;
class ParticleSystem;
class Ribbon;

/// What one viewpoint sees, in the order to draw it. It points into the components, so it lasts for one frame only.
class DrawList {
public:
    struct Item {
        /// Null for a range of `Generated`.
        const Mesh* mesh = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        const Material* material = nullptr;
        Mat4 matrix;
        bool isMirrored = false;
        float distance = 0;

        /// Whether both can be instances of one draw call.
        bool BatchesWith(const Item& other) const;
    };

    explicit DrawList(const Viewpoint& viewpoint) : _viewpoint(viewpoint) {}

    // Each leaves out what is not in view.
    void Add(const MeshRenderer& renderer);
    void Add(const ParticleSystem& system);
    void Add(const Ribbon& ribbon);
    /// Call after the last `Add`.
    void Sort();

    const Viewpoint& GetViewpoint() const { return _viewpoint; }
    // The opaque items. Those that batch stand together, and nearer batches come first.
    /// What covers much of the picture with few triangles, as the ground does.
    const std::vector<Item>& Broad() const { return _broad; }
    const std::vector<Item>& Detailed() const { return _detailed; }

    /// From far to near.
    const std::vector<Item>& Blended() const { return _blended; }
    /// The particles and ribbons, in world space.
    const MeshData& Generated() const { return _generated; }

private:
    /// Lists the geometry generated since the index `first`.
    void AddGenerated(std::size_t first, const Material& material, float distance);

    Viewpoint _viewpoint;
    std::vector<Item> _broad;
    std::vector<Item> _detailed;
    std::vector<Item> _blended;
    MeshData _generated;
    std::deque<Material> _particleMaterials;
};

}  // namespace brisquel
