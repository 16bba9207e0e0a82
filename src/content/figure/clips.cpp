/*
 * Describes each motion as a few whole-figure stances and splits them into one track for each
 * joint and channel. The clip functions often write a stance for one side only, derive the rest
 * with `Even`, `Mirrored` or `Gait`, and pass the moments on to become a `Clip`. `FigureClips`
 * gathers the results once, on its first call. Limb angles are written the same way for both
 * sides, and only the step into tracks flips the left ones. The joint names in the tracks must
 * match those that `BuildFigure` gives.
 */
#include "content/figure/clips.h"

#include <array>

#include "engine/anim/animator.h"

namespace brisquel {
namespace {

/// The whole figure at one moment. Angles are (pitch, yaw, roll): a positive pitch leans the trunk forward and swings
/// a limb back, and a positive roll lifts a limb outward, on either side.
struct Stance {
    Vec3 shift;
    /// Below 1 the figure is squashed, above it stretched.
    float stretch = 1;
    // Carries the trunk, the head and all four limbs, so spins and falls of the whole figure are
    // made here.
    Vec3 hips;
    // Carries the head and arms, but not the legs. Pitches add up along the joints: in `Tuck` the
    // trunk's 42 and the head's -32 leave the face only 10 degrees down.
    Vec3 body;
    Vec3 head;
    Vec3 armL;
    Vec3 armR;
    Vec3 legL;
    Vec3 legR;
};

struct Moment {
    // A fraction of the clip's length: 0.5 in a clip of 0.4 s falls at 0.2 s.
    float time;
    Stance stance;
};

using Moments = std::vector<Moment>;

// Reflects a turn left to right: the pitch stays while yaw and roll change sign, so {24, 12, 0}
// gives {24, -12, 0}.
Vec3 Flipped(Vec3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

// The limbs trade places without being flipped, because their angles are already relative to their
// own side; flipping them too would press a lifted arm into the body. The values must follow the
// field order of `Stance`.
Stance Mirrored(const Stance& s) {
    return {WithX(s.shift, -s.shift.x),
            s.stretch,
            Flipped(s.hips),
            Flipped(s.body),
            Flipped(s.head),
            s.armR,
            s.armL,
            s.legR,
            s.legL};
}

/// A stance whose left limbs do as its right ones.
Stance Even(Stance stance) {
    // Overwrites whatever was set on the left, so a stance meant for this gives only the right
    // limbs.
    stance.armL = stance.armR;
    stance.legL = stance.legR;
    return stance;
}

Track TrackOf(const Moments& moments, const char* joint, Channel channel, Vec3 (*pick)(const Stance&)) {
    Track track{joint, channel};
    for (const auto& [time, stance] : moments) track.keys.push_back({time, pick(stance)});
    return track;
}

// Leaves out the base, the hips and the legs, so that a clip on the upper layer can play over one
// that moves those.
std::vector<Track> UpperTracks(const Moments& moments) {
    return {TrackOf(moments, "Body", Channel::Turn, [](const Stance& s) { return s.body; }),
            TrackOf(moments, "Head", Channel::Turn, [](const Stance& s) { return s.head; }),
            TrackOf(moments, "ArmL", Channel::Turn, [](const Stance& s) { return Flipped(s.armL); }),
            TrackOf(moments, "ArmR", Channel::Turn, [](const Stance& s) { return s.armR; })};
}

std::vector<Track> AllTracks(const Moments& moments) {
    // The scale on x and z is one over the root of the stretch, which keeps the product of all
    // three at 1. At a stretch of 0.84 the figure gets about 1.09 times as wide.
    const auto keepingVolume = [](const Stance& s) { return WithY(Vec3(1 / std::sqrt(s.stretch)), s.stretch); };
    std::vector<Track> tracks = UpperTracks(moments);
    tracks.insert(tracks.end(),
                  {TrackOf(moments, "Base", Channel::Offset, [](const Stance& s) { return s.shift; }),
                   TrackOf(moments, "Base", Channel::Scale, keepingVolume),
                   TrackOf(moments, "Hips", Channel::Turn, [](const Stance& s) { return s.hips; }),
                   TrackOf(moments, "LegL", Channel::Turn, [](const Stance& s) { return Flipped(s.legL); }),
                   TrackOf(moments, "LegR", Channel::Turn, [](const Stance& s) { return s.legR; })});
    return tracks;
}

// The last stance has to match the first, or the figure jumps where the loop restarts.
// `ThereAndBack` and `Gait` see to that by ending on the stance they began with.
Clip Looped(const char* name, float seconds, const Moments& moments) {
    return {.name = name, .seconds = seconds, .tracks = AllTracks(moments)};
}

Clip Once(const char* name, float seconds, const Moments& moments) {
    return {.name = name, .seconds = seconds, .loops = false, .tracks = AllTracks(moments)};
}

Moments ThereAndBack(const Stance& here, const Stance& there) {
    return {{0, here}, {0.5f, there}, {1, here}};
}

// A stance that is its own mirror image gives a clip that holds still, as `Tuck` does for
// "SkiJump1".
Moments SideToSide(const Stance& stance) {
    return ThereAndBack(stance, Mirrored(stance));
}

/// Two steps: `stride` on one side, through `passing`, to the other side and back.
Moments Gait(const Stance& stride, const Stance& passing) {
    return {{0, stride}, {0.25f, passing}, {0.5f, Mirrored(stride)}, {0.75f, Mirrored(passing)}, {1, stride}};
}

// This and `Tuck` are set up at program start, so `FigureClips` must not be called from the
// initialisers of another file's globals, which may run first.
const Stance Crouch = Even({.stretch = 0.84f, .body = {16, 0, 0}, .armR = {35, 0, 15}});
const Stance Tuck =
    Even({.stretch = 0.86f, .body = {42, 0, 0}, .head = {-32, 0, 0}, .armR = {40, 0, 12}, .legR = {-8, 0, 4}});

Clip Idle() {
    return Looped("Idle", 1.8f,
                  ThereAndBack({.head = {0, -5, 2}}, Even({.stretch = 0.965f, .head = {3, 5, -2}, .armR = {0, 0, 7}})));
}

Clip Run() {
    // Opposite limbs go together: the left arm and the right leg are forward while the other two
    // are back. The figure is in the air here and squashed in `passing`, twice in each 0.4 s.
    const Stance stride{.shift = {0, 0.14f, 0},
                        .stretch = 1.04f,
                        .body = {12, 10, 0},
                        .head = {-8, -8, 0},
                        .armL = {-62, 0, 12},
                        .armR = {55, 0, 12},
                        .legL = {55, 0, 0},
                        .legR = {-58, 0, 0}};
    const Stance passing =
        Even({.stretch = 0.93f, .hips = {0, 0, 3}, .body = {15, 0, 0}, .head = {-5, 0, 0}, .armR = {0, 0, 16}});
    return Looped("Run", 0.4f, Gait(stride, passing));
}

Clip Push() {
    // The arms hang from the leaning trunk, so their pitches of -122 and -98 come out at -98 and
    // -74, to either side of level. Mirroring swaps them, which makes the hands push in turn.
    const Stance lean{.body = {24, 5, 0}, .head = {-22, -4, 0}, .armL = {-122, 0, -4}, .armR = {-98, 0, -4}};
    return {.name = "Push", .seconds = 0.4f, .layer = Animator::UpperLayer, .tracks = UpperTracks(SideToSide(lean))};
}

Clip Skate() {
    Stance carve = Tuck;
    carve.hips = {0, 8, 7};
    return Looped("Skate", 0.8f, SideToSide(carve));
}

Clip SpeedSkate() {
    return Looped("Skate1", 0.9f,
                  SideToSide({.shift = {0.12f, 0, 0},
                              .hips = {8, 0, -9},
                              .body = {24, 12, 0},
                              .head = {-24, -10, 0},
                              .armL = {-70, 0, 5},
                              .armR = {45, 0, 45},
                              .legL = {35, 0, 30},
                              .legR = {-10, 0, 8}}));
}

Clip OneLegGlide() {
    // The pitch of the hips adds to that of the legs: 35 - 35 keeps the right leg upright to stand
    // on, and 35 + 55 stretches the left one out level behind.
    const Stance glide{.hips = {35, 0, 4},
                       .body = {8, 0, 0},
                       .head = {-36, 0, 0},
                       .armL = {0, 0, 85},
                       .armR = {0, 0, 65},
                       .legL = {55, 0, 0},
                       .legR = {-35, 0, 0}};
    Stance wobble = glide;
    // Written by hand instead of with `Mirrored`, which would also swap the legs and change the
    // standing foot.
    wobble.hips.z = -4;
    std::swap(wobble.armL, wobble.armR);
    return Looped("Skate2", 1.1f, ThereAndBack(glide, wobble));
}

Clip SidewaysGlide() {
    // The head turns back against the hips to keep looking ahead: 70 - 60 leaves it 10 degrees
    // off, and `low` leaves 15.
    const Stance high = Even({.hips = {0, 70, 0}, .head = {0, -60, 0}, .armR = {0, 0, 75}, .legR = {0, 0, 22}});
    const Stance low = Even({.stretch = 0.88f,
                             .hips = {0, 80, 0},
                             .body = {12, 0, 0},
                             .head = {0, -65, 0},
                             .armR = {0, 0, 50},
                             .legR = {0, 0, 28}});
    return Looped("Skate3", 0.9f, ThereAndBack(high, low));
}

Clip Pirouette() {
    Moments moments;
    // Keys beyond both ends keep the turn from slowing down where the loop joins.
    for (const float time : {-1.0f, 0.0f, 1.0f, 2.0f}) {
        // The yaw runs on from -360 to 720 without wrapping, one whole turn for each loop, so the
        // pose at 1 looks the same as that at 0.
        moments.push_back({time,
                           {.stretch = 1.05f,
                            .hips = {0, 360 * time, 0},
                            .armL = {0, 0, 108},
                            .armR = {0, 0, 70},
                            .legL = {0, 0, 55}}});
    }
    return Looped("Skate4", 0.55f, moments);
}

Clip FallDown() {
    const auto sprawl = [](float height, float pitch, float stretch) {
        return Even({.shift = {0, height, -0.3f},
                     .stretch = stretch,
                     .hips = {pitch, 0, 0},
                     .armR = {-30, 0, 85},
                     .legR = {-30, 0, 22}});
    };
    Stance standing;
    // The fall goes over backwards by more than a whole turn, to -440, which is flat on the back
    // at 80 past -360. Getting up therefore ends at -360; an end at 0 looks the same, but the
    // figure would spin a full turn on the way.
    standing.hips.x = -360;
    return Once("FallDown", 1,
                {{0, {}},
                 {0.2f, sprawl(1.3f, -170, 1.08f)},
                 {0.45f, sprawl(-0.12f, -440, 0.85f)},
                 {0.56f, sprawl(0.12f, -432, 1)},
                 {0.72f, sprawl(-0.12f, -440, 1)},
                 {1, standing}});
}

Clip Carry() {
    return Looped("Gondora", 1,
                  SideToSide(Even({.stretch = 0.96f, .hips = {0, 0, 3}, .head = {-18, 0, 0}, .armR = {-150, 0, 18}})));
}

Clip Goal() {
    const Stance cheer{.shift = {0.1f, 0.55f, 0},
                       .stretch = 1.08f,
                       .hips = {0, 14, -8},
                       .head = {-14, 0, 0},
                       .armL = {0, 0, 45},
                       .armR = {0, 0, 108},
                       .legL = {10, 0, 32}};
    // A crouch is its own mirror image, so the landings are all alike while the leaps between them
    // go to alternate sides.
    return Looped("Goal", 1, Gait(Crouch, cheer));
}

Clip Joy() {
    const Stance leap =
        Even({.shift = {0, 0.5f, 0}, .stretch = 1.1f, .head = {-14, 0, 0}, .armR = {0, 0, 105}, .legR = {12, 0, 26}});
    return Looped("Joy", 0.62f, ThereAndBack(Crouch, leap));
}

Clip Disappointed() {
    // Only the yaw of the head changes in the mirror image, so the head shakes while the rest
    // holds still.
    return Looped("Disappointed", 1.6f,
                  SideToSide(Even({.stretch = 0.94f, .body = {16, 0, 0}, .head = {14, 18, 0}, .armR = {-22, 0, -12}})));
}

Clip Flight() {
    const Stance spread = Even({.hips = {48, 0, 5}, .head = {-38, 0, 0}, .armR = {15, 0, 80}, .legR = {12, 0, 24}});
    return Looped("SkiJump2", 0.7f, SideToSide(spread));
}

// The boot meets the ball 1.5 s in, which is when the finale sets it rolling.
Clip Kick() {
    const Stance eyeing =
        Even({.shift = {0, 0, -1.3f}, .stretch = 0.88f, .body = {22, 0, 0}, .head = {-18, 0, 0}, .armR = {45, 0, 20}});
    const Stance hopBack = Even({.shift = {0, 0.45f, -0.7f}, .stretch = 1.06f, .armR = {-30, 0, 50}});
    const Stance runUp{.shift = {0, 0.15f, -0.8f},
                       .body = {18, 0, 0},
                       .armL = {55, 0, 15},
                       .armR = {-60, 0, 15},
                       .legL = {-55, 0, 0},
                       .legR = {30, 0, 0}};
    const Stance windUp{.shift = {0, 0.1f, -0.2f},
                        .hips = {14, 20, 0},
                        .armL = {-50, 0, 60},
                        .armR = {40, 0, 40},
                        .legL = {-15, 0, 0},
                        .legR = {85, 0, 0}};
    const Stance strike{.shift = {0, 0.35f, 0.2f},
                        .stretch = 1.06f,
                        .hips = {-24, -20, 0},
                        .armL = {20, 0, 80},
                        .armR = {50, 0, 60},
                        .legL = {25, 0, 0},
                        .legR = {-95, 0, 0}};
    const Stance watching{.head = {-6, 0, -4}, .armL = {-10, 0, 98}, .armR = {-25, 0, 14}};
    // The strike falls at 0.69 * 2.2, about 1.52 s, so a change to the length or to that key moves
    // the contact. `eyeing` comes twice to hold the pose for 0.18 * 2.2, about 0.4 s. From
    // `windUp` to `strike` the right leg swings from 85 to -95, half a turn in 0.15 s.
    Clip kick = Once("Kick", 2.2f,
                     {{0, Crouch},
                      {0.12f, hopBack},
                      {0.24f, eyeing},
                      {0.42f, eyeing},
                      {0.52f, runUp},
                      {0.62f, windUp},
                      {0.69f, strike},
                      {0.86f, Crouch},
                      {1, watching}});
    kick.travel = {0, 0, 0.3f};
    return kick;
}

Clip Circus() {
    const Stance step{.hips = {0, 0, 7},
                      .head = {10, 0, -8},
                      .armL = {0, 0, 95},
                      .armR = {0, 0, 55},
                      .legL = {28, 0, 0},
                      .legR = {-28, 0, 0}};
    return Looped("Circus", 0.45f, Gait(step, Even({.shift = {0, 0.06f, 0}, .head = {10, 0, 0}, .armR = {0, 0, 75}})));
}

Clip NeedleDamage() {
    const Stance hop{.shift = {0, 0.4f, 0},
                     .stretch = 1.1f,
                     .hips = {-8, 0, 10},
                     .head = {-20, 0, 0},
                     .armL = {0, 0, 108},
                     .armR = {0, 0, 70},
                     .legL = {-75, 0, 15}};
    return Looped("NeedleDamage", 0.45f, Gait(Crouch, hop));
}

Clip ShakeStick() {
    // Goes there and back without mirroring, since that would pass the shaking to the left arm.
    return Looped("ShakeStick", 0.4f,
                  ThereAndBack({.body = {0, -10, 0}, .armR = {-150, 0, 25}},
                               {.stretch = 0.95f, .body = {10, 10, 0}, .armR = {-75, 0, 10}}));
}

Clip Vault() {
    const Stance over = Even({.stretch = 1.05f, .hips = {10, 0, 20}, .armR = {-40, 0, 100}, .legR = {-75, 0, 12}});
    return Once("Vault", 0.4f, {{0, Crouch}, {0.5f, over}, {1, Tuck}});
}

}  // namespace

const ClipSet& FigureClips() {
    static const ClipSet clips{
        .clips = {Idle(),          Run(),
                  Push(),          Skate(),
                  SpeedSkate(),    OneLegGlide(),
                  SidewaysGlide(), Pirouette(),
                  FallDown(),      Carry(),
                  Goal(),          Joy(),
                  Disappointed(),  Looped("SkiJump1", 0.5f, SideToSide(Tuck)),
                  Flight(),        Kick(),
                  Circus(),        NeedleDamage(),
                  ShakeStick(),    Vault()},
        .blendSeconds = 0.1f,
    };
    return clips;
}

}  // namespace brisquel
