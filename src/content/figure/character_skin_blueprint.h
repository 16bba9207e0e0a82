#pragma once

#include "content/figure/figure.h"

namespace brisquel {

class FamilyCharacterSkin;

/// A figure as a racer's body: with its `CharacterSkin`, its skis, and for "Family" the two children.
struct CharacterSkinBlueprint {
    static void Build(Object& root, const Look& look);

private:
    static void AddFamily(FamilyCharacterSkin& skin, Object& body);
};

}  // namespace brisquel
