#pragma once

#include <vector>

#include "content/figure/figure.h"

namespace brisquel {

/// The normal mode's skins, named as in the `skin` table. The first is the default.
const std::vector<Look>& SkinLooks();
/// The hybrid mode's characters and bosses, named by their resource path within its character folder.
const std::vector<Look>& CharacterLooks();
/// An opponent of the normal mode, in its lane's colour.
const Look& RivalLook();
/// One of the two small figures that run beside the character "Family".
const Look& ChildLook(bool isLeft);

}  // namespace brisquel
