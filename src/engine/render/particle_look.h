#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/viewpoint.h"

namespace brisquel {

/// The picture on each particle of such a system, and how it is blended.
Material ParticleMaterial(const ParticleSettings& settings);

/// Adds a quad in world space, facing the viewpoint, for each particle in view.
void AppendBillboards(const ParticleSystem& system, const Viewpoint& viewpoint, MeshData& mesh);

}  // namespace brisquel
