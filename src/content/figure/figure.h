#pragma once

#include <string>

#include "content/figure/outfit.h"

namespace brisquel {

class Animator;

/// Proportions, as multiples of the plain figure's, which is about 1.9 tall.
struct Physique {
    float size = 1;
    float girth = 1;
    float arms = 1;
    float head = 1;
};

enum class Face {
    /// Eyes, cheeks and a smile.
    Friendly,
    EyesOnly,
    /// The outfit brings its own.
    Blank,
};

/// What makes one figure differ from another.
struct Look {
    /// Unique among all looks: meshes are shared by it.
    std::string name;
    Color suit = Palette::Lanes[0];
    Color skin = Color::Hex(0xFFD2AE);
    Color mitts = Palette::Snow;
    Color boots = Palette::Navy;
    Physique physique;
    Face face = Face::Friendly;
    /// Whether a material can recolour the suit, as an opponent's lane does.
    bool isTintable = false;
    float gloss = 0.2f;
    void (*dress)(Outfit&) = nullptr;
};

/// The parts of a built figure that others attach things to.
struct Figure {
    Animator& animator;
    /// The first renderer of the tree. On a tintable figure the rest of the suit follows its material.
    MeshRenderer& suit;
    Object& body;
    Object& footLeft;
    Object& footRight;
};

/// Builds the jointed rig under `root`, which gets the animator. Its feet are at the origin, and it faces +z.
Figure BuildFigure(Object& root, const Look& look);

/// The head alone, about its centre, for portraits.
Model HeadModel(const Look& look);

}  // namespace brisquel
