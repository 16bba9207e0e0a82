/*
 * Spawns pieces of dropped snow at one point and pushes each in a random direction, then down.
 * Without the template, a drop does nothing.
 */
#include "course/snow_ball_dropper.h"

#include "course/items/snow_ball_piece.h"

namespace brisquel {
namespace {

constexpr float ForceRange = 5;
/// Whatever the tuning asks for.
constexpr int MostPieces = 100;

}  // namespace

void SnowBallDropper::Initialize() {
    _piece = Templates::Find("Prefabs/SnowBallPieceItem");
}

void SnowBallDropper::Drop(int count, Vec3 center) {
    // The cap applies to each drop: 250 asked for gives 100 pieces, and zero or less gives none.
    if (_piece) AfterFrames(1, [=, this] { Scatter(std::min(count, MostPieces), center); });
}

void SnowBallDropper::Scatter(int count, Vec3 center) const {
    for (int i = 0; i < count; ++i) {
        auto* piece = Instantiate<SnowBallPieceItem>(*_piece, {.position = center});
        piece->AddRelativeForce(ForceRange);
        piece->AddDownForce();
    }
}

}  // namespace brisquel
