/*
 * Governs a loose piece of snow from its fall to its pick-up. It falls until it touches an object
 * tagged as field, where it is frozen, and a piece that hasn't landed in time is destroyed. The
 * effect adds snow to a racer with room for it and then uses the piece up.
 */
#include "course/items/snow_ball_piece.h"

#include "course/in_game_tag_name.h"
#include "course/race_feedback.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "racer/character_model.h"

namespace brisquel {
namespace {

constexpr Vec3 DownImpulse{0, -1000, 0};
constexpr float RemoveSeconds = 0.3f;
/// A piece still falling after this long has missed the course.
constexpr float LongestFlight = 5;

}  // namespace

void SnowBallPieceItem::OnInitialize() {
    _rigidbody = GetObject().Get<Rigidbody>();
    GetObject().Get<Collider>()->Entered().Subscribe(*this, [this](Collider& other) {
        if (other.GetObject().HasTag(InGameTagName::Field)) Land(other);
    });
    After(LongestFlight, [this] {
        // Landing makes the body kinematic, so this flag tells a landed piece from one still in
        // flight.
        if (!_rigidbody->IsKinematic()) GetObject().Destroy();
    });
}

void SnowBallPieceItem::Land(const Collider& ground) {
    _rigidbody->SetKinematic(true);
    // A long frame may have carried it into the ground.
    const WorldShape slab = ground.Shape();
    const Vec3 position = GetObject().Position();
    // The centre plus half the height is the top of the ground: with a centre of 0 and a half
    // height of 0.5, a piece at 0.3 is raised to 0.5 and one at 0.8 stays.
    GetObject().SetPosition(WithY(position, std::max(position.y, slab.center.y + slab.halfSize.y)));
}

void SnowBallPieceItem::OnSucceedToAcquisition() {
    // The piece disappears at once, and its object follows 0.3 seconds later.
    GetObject().SetActive(false);
    GetObject().DestroyAfter(RemoveSeconds);
}

void SnowBallPieceItem::AddRelativeForce(float strength) {
    _rigidbody->AddVelocity(GetObject().Rotation() * Random::Stream().OnUnitSphere() * strength);
}

void SnowBallPieceItem::AddDownForce() {
    _rigidbody->AddImpulse(DownImpulse);
}

void SnowBallPieceItemEffect::OnExpireEffect(Ref<ItemBase> item) {
    // Another racer may have taken it in the same frame.
    if (!item || !item->IsLive() || Model().SnowCount.Value() >= Model().LimitSnowCount) return;
    if (Model().IsPlayer) RaceFeedback::SnowPicked();
    Model().IncreaseSnowCount();
    item->OnSucceedToAcquisition();
}

}  // namespace brisquel
