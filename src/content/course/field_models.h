#pragma once

#include "content/course/field_defs.h"

/// The two meshes of a field.
namespace brisquel::FieldModels {

/// What casts no shadow: the slab, the marks in its snow and the islets beside it.
Model Ground(const FieldDef& def);
/// What does: the fences, the rims and the obstacles.
Model Decor(const FieldDef& def);

}  // namespace brisquel::FieldModels
