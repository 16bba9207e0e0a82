#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisquel {

/// A timbre: sine partials and filtered noise under one envelope.
struct Instrument {
    struct Partial {
        /// Of the note's frequency.
        float ratio = 1;
        float level = 1;
    };

    std::vector<Partial> partials;
    float noise = 0;
    /// The noise's cut-off, as a multiple of the note's frequency.
    float noiseBrightness = 4;
    float attackSeconds = 0.004f;
    /// The time in which the level falls to a third; higher partials fade faster.
    float decaySeconds = 0.2f;
    float releaseSeconds = 0.05f;
    /// Semitones that the pitch slides over the note's length.
    float glide = 0;
};

/// One instrument's line, a word a step: a note ("C5", "F#3"), a chord ("C4+E4+G4"), a hold ("-") or a rest (".").
/// A bar line ("|") takes no time.
struct Voice {
    Instrument instrument;
    std::string notes;
    float volume = 1;
};

struct Score {
    float stepSeconds = 0.1f;
    /// A loop is as long as its longest voice. Shorter voices repeat, and what rings past the end sounds at the start.
    bool loops = false;
    /// The level of the loudest sample, of 1.
    float peak = 0.5f;
    /// The level of an echo that follows three steps later.
    float echo = 0;
    std::vector<Voice> voices;
};

inline constexpr int SampleRate = 44100;

/// Mono samples from -1 to 1.
std::vector<float> Synthesise(const Score& score);
/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const std::vector<float>& samples);

}  // namespace brisquel
