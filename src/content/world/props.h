#pragma once

#include "content/kit/model.h"

/// What stands about in the snow. Each has its foot at the origin.
namespace brisquel::Props {

/// About 2.4 tall.
Model PineTree();

}  // namespace brisquel::Props
