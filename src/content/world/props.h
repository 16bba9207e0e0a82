#pragma once

#include "content/kit/model.h"

/// What stands about in the snow. Each has its foot at the origin, and its front towards -z.
namespace brisquel::Props {

/// About 2.4 tall.
Model PineTree();
Model RoundTree();
Model Boulder();
Model Drift();
Model Crystals();
Model Snowman();
Model Cabin();
Model Igloo();
Model Tent();
Model LampPost();
Model CandyCane();
Model Lollipop();
Model Gifts();
/// A pole 3 tall, whose flag points along +x.
Model Pennant(Color flag);
Model Balloons();
/// Posts and rails from one point on the ground to another.
Model Fence(Vec3 from, Vec3 to, Color color);
/// A sagging string of little flags between two points.
Model Bunting(Vec3 from, Vec3 to, float sag);

}  // namespace brisquel::Props
