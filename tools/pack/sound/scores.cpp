/*
 * Describes sounds and music as data: instruments, and the scores that have them play lines of
 * notes. `AllScores` hands everything over as one map by name, with short effects built by
 * `Effect`, repeating pieces by `Loop`, and `WithEcho` wrapped around some of either. The voices
 * of a score share its `stepSeconds`, so entries at the same place in their strings belong to the
 * same moment.
 */
#include "pack/sound/scores.h"

namespace brisquel {
namespace {

// Fields that are left out keep the defaults of `Instrument`. Those given must follow the order in
// which it declares them, or the code won't compile.
const Instrument Bell{.partials = {{1, 1}, {2, 0.3f}, {4, 0.12f}}, .decaySeconds = 0.3f, .releaseSeconds = 0.3f};
const Instrument Mallet{
    .partials = {{1, 1}, {4, 0.25f}, {9.2f, 0.04f}}, .decaySeconds = 0.16f, .releaseSeconds = 0.12f};
const Instrument Horn{.partials = {{1, 1}, {2, 0.55f}, {3, 0.35f}, {4, 0.16f}, {5, 0.08f}},
                      .attackSeconds = 0.02f,
                      .decaySeconds = 0.9f,
                      .releaseSeconds = 0.12f};
const Instrument Reed{.partials = {{1, 1}, {3, 0.28f}, {5, 0.1f}}, .attackSeconds = 0.008f, .decaySeconds = 0.35f};
// The second partial lies just beside the first: taken as a multiple of the note's frequency,
// 1.004 makes 441.76 Hz out of 440 Hz, and the two beat slowly, about 1.8 times a second.
const Instrument Pad{
    .partials = {{1, 1}, {1.004f, 0.7f}, {2, 0.2f}}, .attackSeconds = 0.25f, .decaySeconds = 3, .releaseSeconds = 0.4f};
const Instrument Bass{.partials = {{1, 1}, {2, 0.45f}, {3, 0.15f}}, .attackSeconds = 0.008f, .decaySeconds = 0.35f};
const Instrument Bubble{.partials = {{1, 1}, {2, 0.12f}}, .decaySeconds = 0.05f, .releaseSeconds = 0.03f, .glide = 9};
const Instrument Drum{.partials = {{1, 1}}, .decaySeconds = 0.08f, .glide = -16};
// `Shaker`, `Crunch` and `Whoosh` have noise and no partials; the notes in their lines still mark
// when they sound.
const Instrument Shaker{.noise = 1, .noiseBrightness = 3, .decaySeconds = 0.025f};
const Instrument Crunch{.noise = 1, .attackSeconds = 0.015f, .decaySeconds = 0.06f, .glide = -7};
const Instrument Whoosh{.noise = 1, .attackSeconds = 0.12f, .decaySeconds = 0.4f, .releaseSeconds = 0.1f, .glide = 24};

// Leaves `loops` at the default of `Score`, which is all that sets it apart from `Loop`.
Score Effect(float stepSeconds, float peak, std::vector<Voice> voices) {
    return {.stepSeconds = stepSeconds, .peak = peak, .voices = std::move(voices)};
}

Score Loop(float stepSeconds, float peak, std::vector<Voice> voices) {
    return {.stepSeconds = stepSeconds, .loops = true, .peak = peak, .voices = std::move(voices)};
}

// Takes the score by value and returns the changed copy, so it can be wrapped around an `Effect`
// or a `Loop` in place.
Score WithEcho(Score score) {
    score.echo = 0.2f;
    return score;
}

Score HomeMusic() {
    // Sixteen bars of eight entries, as in `chords` and `bass`. All three need the same 128
    // entries to stay in step when the piece starts over.
    const std::string tune =
        "E5 - G5 - C6 - G5 A5 | G5 - E5 - D5 - . . | C5 - E5 - A5 - E5 G5 | F5 - E5 - C5 - . . | "
        "E5 - G5 - C6 - D6 E6 | D6 - B5 - G5 - . . | A5 - C6 A5 F5 - A5 - | G5 - - - . . D5 F5 | "
        "A5 - - G5 F5 - A5 - | G5 - - E5 C5 - E5 - | F5 - - E5 D5 - F5 A5 | G5 - B5 - D6 - . . | "
        "C6 - - B5 A5 - C6 - | G5 - E6 - C6 - G5 - | F5 - A5 - G5 - B5 - | C6 - - - . . . .";
    // `+` joins the notes of a chord into one entry, which keeps the bar at eight. Bar 15 holds
    // two chords of four entries each.
    const std::string chords =
        "C4+E4+G4 - - - - - - - | B3+D4+G4 - - - - - - - | C4+E4+A4 - - - - - - - | C4+F4+A4 - - - - - - - | "
        "C4+E4+G4 - - - - - - - | B3+D4+G4 - - - - - - - | C4+F4+A4 - - - - - - - | B3+D4+G4 - - - - - - - | "
        "C4+F4+A4 - - - - - - - | C4+E4+G4 - - - - - - - | D4+F4+A4 - - - - - - - | B3+D4+G4 - - - - - - - | "
        "C4+F4+A4 - - - - - - - | C4+E4+G4 - - - - - - - | D4+F4+A4 - - - B3+D4+G4 - - - | C4+E4+G4 - - - - - - -";
    // Each bar starts on the root of its chord, such as A2 under `C4+E4+A4` in bar 3, and bar 15
    // moves from D3 to G2 with its two chords. A change of harmony has to be made in both strings.
    const std::string bass =
        "C3 - . G2 C3 - . . | G2 - . D3 G2 - . . | A2 - . E3 A2 - . . | F2 - . C3 F2 - . . | "
        "C3 - . G2 C3 - . . | G2 - . D3 G2 - . . | F2 - . C3 F2 - . . | G2 - . D3 G2 - B2 - | "
        "F2 - . C3 F2 - . . | C3 - . G2 C3 - . . | D3 - . A2 D3 - . . | G2 - . D3 G2 - . . | "
        "F2 - . C3 F2 - . . | C3 - . G2 C3 - . . | D3 - . . G2 - . . | C3 - . G2 C3 - . .";
    // At 0.27 s a step, the 128 entries last 34.56 s. The shaker's pattern has eight, which go
    // into 128 without a remainder.
    return WithEcho(Loop(
        0.27f, 0.45f, {{Bell, tune}, {Pad, chords, 0.1f}, {Bass, bass, 0.6f}, {Shaker, ". . C7 . . . C7 C7", 0.3f}}));
}

Score RaceMusic() {
    // Again 128 entries. The closing D5, E5 and F#5 lead up to the G5 with which the tune begins
    // again.
    const std::string tune =
        "G5 . G5 B5 D6 - B5 G5 | A5 - F#5 D5 . D5 F#5 A5 | G5 . G5 B5 E6 - D6 B5 | C6 - G5 E5 . E5 G5 A5 | "
        "B5 . B5 D6 G6 - D6 B5 | A5 - D6 A5 F#5 - A5 B5 | C6 B5 A5 G5 E5 - G5 - | A5 - - - . D5 E5 F#5 | "
        "E5 - G5 - C6 - . B5 | A5 - F#5 - D5 - . A5 | B5 - D6 - F#6 - D6 B5 | E6 - B5 - G5 - . . | "
        "E5 G5 C6 E6 . E6 D6 C6 | D6 - A5 F#5 . A5 B5 C6 | B5 - G5 - D6 - B5 - | G5 - . . . D5 E5 F#5";
    const std::string bass =
        "G2 . G3 . G2 . G3 D3 | D2 . D3 . D2 . D3 A2 | E2 . E3 . E2 . E3 B2 | C3 . C4 . C3 . C4 G3 | "
        "G2 . G3 . G2 . G3 D3 | D2 . D3 . D2 . D3 A2 | C3 . C4 . C3 . C4 G3 | D3 . D3 . D3 . A2 F#2 | "
        "C3 . C4 . C3 . C4 G3 | D2 . D3 . D2 . D3 A2 | B2 . B3 . B2 . B3 F#3 | E2 . E3 . E2 . E3 B2 | "
        "C3 . C4 . C3 . C4 G3 | D2 . D3 . D2 . D3 A2 | G2 . G3 . G2 . G3 D3 | G2 . G3 . D3 . E3 F#3";
    // The tune is given to two instruments, so a change to its string affects both. 128 steps of
    // 0.2 s make 25.6 s, and the patterns of eight and of two entries both divide 128.
    return WithEcho(Loop(0.2f, 0.45f,
                         {{Reed, tune, 0.55f},
                          {Mallet, tune, 0.4f},
                          {Bass, bass, 0.7f},
                          {Drum, "C3 . . . C3 . . .", 0.8f},
                          {Crunch, ". . C6 . . . C6 .", 0.7f},
                          {Shaker, ". C7", 0.35f}}));
}

}  // namespace

// The names under `BGM/` all hold loops, those under `SE/` effects. A name must not be repeated: a
// map built from a list keeps one entry per key and drops the others without an error. Entries
// before a voice's first note delay it: in `SE/matching` the drum's C3 comes fourth, so 3 steps of
// 0.1 s put it 0.3 s after the start.
std::map<std::string, Score> AllScores() {
    return {
        {"SE/tap", Effect(0.05f, 0.4f, {{Bubble, "D5"}})},
        {"SE/tap_start", Effect(0.06f, 0.5f, {{Bubble, "G4"}, {Mallet, ". G5 D6 G6 -"}})},
        {"SE/hyu", Effect(0.07f, 0.25f, {{Bubble, "A4"}, {Crunch, "A5", 0.6f}})},
        {"SE/hit", Effect(0.09f, 0.65f, {{Drum, "G3 -"}, {Crunch, "C5 G4", 2}, {Mallet, "C6", 0.3f}})},
        {"SE/coin", Effect(0.06f, 0.4f, {{Bell, "G6 C7 E7 -"}})},
        {"SE/bonus_coin", Effect(0.04f, 0.3f, {{Mallet, "A6 D7"}})},
        {"SE/matching",
         Effect(0.1f, 0.55f,
                {{Whoosh, "C4 - -", 1.5f}, {Drum, ". . . C3 . C3 -"}, {Horn, ". . . D4+A4 . G4+D5 - - -", 0.4f}})},
        {"SE/victory",
         Effect(0.11f, 0.6f,
                {{Horn, "D5 G5 A5 B5 - A5 B5 D6 - - - -"}, {Horn, "B4 - - G4+D5 - F#4+D5 - G4+B4 - - - -", 0.5f}})},
        {"SE/clear", WithEcho(Effect(0.09f, 0.6f,
                                     {{Bell, "C5 G5 E5 C6 G5 E6 - C6+G6 - - - -"},
                                      {Horn, ". . . . . F4+A4 - E4+G4+C5 - - - -", 0.3f}}))},
        {"SE/open_pack",
         Effect(0.06f, 0.55f, {{Whoosh, "G4 - -", 1.5f}, {Drum, ". . . G3"}, {Bell, ". . . C6 E6 G6 C7 - -", 0.6f}})},
        {"SE/box_get", Effect(0.03f, 0.25f, {{Mallet, "E6"}})},
        {"SE/card_pop", Effect(0.06f, 0.45f, {{Bubble, "G4"}, {Bell, ". D6 -", 0.6f}})},
        {"SE/card_levelup",
         WithEcho(
             Effect(0.055f, 0.55f, {{Reed, "C5 D5 E5 G5 A5 C6 E6 - - -"}, {Bell, ". . . . . . C7+G6 - - -", 0.4f}}))},
        {"SE/clear_get_item", Effect(0.07f, 0.5f, {{Bell, "F5 A5 C6 F6+A6 - -"}})},
        {"SE/result_get", Effect(0.06f, 0.45f, {{Mallet, "G5 C6+E6 -"}})},
        {"BGM/walk", Loop(0.115f, 0.14f, {{Crunch, "C5 . A4 . D5 . G4 ."}})},
        {"BGM/garden_attack",
         Loop(0.07f, 0.4f, {{Drum, "D3 . A2 C3 . G2 E3 ."}, {Crunch, "G4 C5 E4 A4 D5 F4 B4 E4", 2.5f}})},
        {"BGM/box_stay", WithEcho(Loop(0.1f, 0.25f, {{Bell, "C6 G6 E6 G6 . . . . D6 A6 F6 A6 . . . ."}}))},
        {"BGM/outgame_bgm", HomeMusic()},
        {"BGM/ingame_bgm", RaceMusic()},
    };
}

}  // namespace brisquel
