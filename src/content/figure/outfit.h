#pragma once

#include "content/kit/model.h"

namespace brisquel {

/// What a figure wears and carries, as models on the joints of the rig. +z is its front.
struct Outfit {
    static constexpr float HeadRadius = 0.46f;

    /// About the centre of the head.
    Model head;
    /// The pieces of headgear that take the suit's colour, modelled in white.
    Model suitHead;
    /// About the hips; the shoulders are 0.45 above.
    Model body;
    /// About the right mitt.
    Model hand;

    /// A spot on the head, with +z pointing out of it. The middle of the face is (0, 0); a positive pitch is higher.
    static Place OnHead(float yaw, float pitch, Vec3 scale = Vec3(1), float lift = 0);
    /// The same spot with +y pointing out of it, for horns and ears.
    static Place FromHead(float yaw, float pitch, Vec3 scale = Vec3(1), float lift = 0);

    void Eyes(Color color = Palette::Ink, float lift = 0);
    void Smile();
    void Cheeks();
    void Frown(Color color);
    void Muzzle(Color color, Color nose = Palette::Ink);
    void Beard(Color color);
    void RoundEars(Color color, Color inside);
    void Horns(Color color, float size = 1);
    /// A cap over the top and back of the head.
    void Hair(Color color);
    /// Covers all of the head but the face.
    void Hood(Color color);
    void Beanie();
    void Scarf(Color color);
    void Belly(Color color);
    void Belt(Color color, Color buckle = Palette::Gold);
    void Buttons(Color color);
    void Cape(Color color);
    void Wings(Color color, float size = 1);
    void Tail(Color color, float radius, float endRadius);
    /// Two upright bottles on the back.
    void Tanks(Color color, Color trim);
};

}  // namespace brisquel
