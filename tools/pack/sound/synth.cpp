/*
 * Turns a textual score into WAV bytes. Synthesise plays the voices one after another into a
 * shared mix, which grows to fit whatever is added. Echo, loop wrapping and normalising then
 * follow in that order, since the first two add samples together and so change the peak that the
 * last one sets. EncodeWav is a separate step that takes the finished samples.
 */
#include "pack/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace brisquel {
namespace {

using Samples = std::vector<float>;

constexpr int EchoSteps = 3;

std::size_t ToSamples(double seconds) {
    return std::lround(seconds * SampleRate);
}

// Drops empty words and bar lines, so neither repeated spaces nor "|" shift the steps counted from
// the result.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty() && word != "|") words.push_back(word);
    }
    return words;
}

// A letter's position in Scale is its semitone above C, the spaces standing for the sharps. The
// octave must be a single last digit.
float Frequency(std::string_view note) {
    constexpr std::string_view Scale = "C D EF G A B";
    const int semitone = static_cast<int>(Scale.find(note.front())) + (note[1] == '#' ? 1 : 0);
    // C5 gives 12 + 0 - 9 = 3 semitones above A4, about 523 Hz; F#3 gives -12 + 6 - 9 = -15, about
    // 185 Hz.
    const int fromConcertA = (note.back() - '4') * 12 + semitone - 9;
    return 440 * std::exp2(static_cast<float>(fromConcertA) / 12);
}

/// Rises from and returns to exact silence, so no note clicks.
float Gate(const Instrument& instrument, float time, float seconds) {
    return glm::smoothstep(0.0f, instrument.attackSeconds, time) *
           (1 - glm::smoothstep(seconds, seconds + instrument.releaseSeconds, time));
}

float Tone(const Instrument& instrument, double phase, float time) {
    float tone = 0;
    for (const auto& [ratio, level] : instrument.partials) {
        // A partial at ratio 4 fades twice as fast as the fundamental.
        const float fade = std::exp(-time * std::sqrt(ratio) / instrument.decaySeconds);
        tone += level * fade * static_cast<float>(std::sin(phase * ratio));
    }
    return tone;
}

Samples PlayNote(const Instrument& instrument, float frequency, float seconds, RandomStream& random) {
    Samples samples(ToSamples(seconds + instrument.releaseSeconds));
    double phase = 0;
    float rough = 0;
    float noise = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        // A glide of 12 doubles the frequency by the note's end; the clamp holds that pitch
        // through the release.
        const float step = 2 * Pi * frequency * std::exp2(instrument.glide / 12 * Clamp01(time / seconds)) / SampleRate;
        const float openness = 1 - std::exp(-step * instrument.noiseBrightness);
        // The phase is accumulated because the step changes during a glide; computing it from time
        // alone would bend the pitch wrongly.
        phase += step;
        // Two one-pole low-pass filters in series, this one feeding the next, cut the highs more
        // steeply than one would.
        rough += openness * (random.Range(-1.0f, 1.0f) - rough);
        noise += openness * (rough - noise);
        const float hiss = instrument.noise * noise * std::exp(-time / instrument.decaySeconds);
        samples[i] = Gate(instrument, time, seconds) * (Tone(instrument, phase, time) + hiss);
    }
    return samples;
}

void MixIn(Samples& mix, const Samples& sound, std::size_t start, float volume) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * volume;
}

void PlayVoice(Samples& mix, const Voice& voice, const Score& score, std::size_t totalSteps) {
    const std::vector<std::string> words = Split(voice.notes, ' ');
    RandomStream random(words.size());
    // In a loop a voice of 3 words against 8 steps plays words 0 1 2 0 1 2 0 1.
    for (std::size_t step = 0; step < (score.loops ? totalSteps : words.size()); ++step) {
        const std::size_t index = step % words.size();
        if (words[index] == "." || words[index] == "-") continue;
        // Holds lengthen the note here, so the loop skips them as it reaches them. A hold never
        // carries over into the voice's repeat.
        std::size_t held = 1;
        while (index + held < words.size() && words[index + held] == "-") ++held;
        for (const std::string& note : Split(words[index], '+')) {
            const Samples sound = PlayNote(voice.instrument, Frequency(note), held * score.stepSeconds, random);
            // The start comes from the step number, not from a running sum, so rounding errors
            // don't build up.
            MixIn(mix, sound, ToSamples(step * double{score.stepSeconds}), voice.volume);
        }
    }
}

// With a length of 10, samples 10 to 12 of the mix are added onto 0 to 2.
Samples WrapRound(const Samples& mix, std::size_t length) {
    Samples loop(length);
    for (std::size_t i = 0; i < mix.size(); ++i) loop[i % length] += mix[i];
    return loop;
}

void Normalise(Samples& mix, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // Extremes of -2 and 1.5 with a peak of 0.5 scale everything by 0.25.
    for (float& sample : mix) sample *= peak / std::max(-lowest, highest);
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
    std::size_t steps = 0;
    for (const Voice& voice : score.voices) steps = std::max(steps, Split(voice.notes, ' ').size());
    Samples mix;
    for (const Voice& voice : score.voices) PlayVoice(mix, voice, score, steps);
    // The copy keeps the source fixed while the mix grows and changes, which gives one echo and
    // not a chain of them.
    if (score.echo > 0) MixIn(mix, Samples(mix), ToSamples(EchoSteps * score.stepSeconds), score.echo);
    if (score.loops) mix = WrapRound(mix, ToSamples(steps * double{score.stepSeconds}));
    Normalise(mix, score.peak);
    return mix;
}

std::string EncodeWav(const std::vector<float>& samples) {
    constexpr int SampleBytes = 2;
    constexpr int FormatBytes = 16;
    constexpr int Uncompressed = 1;
    constexpr int Channels = 1;
    std::string body = "WAVEfmt ";
    AppendLittleEndian(body, FormatBytes, 4);
    AppendLittleEndian(body, Uncompressed, 2);
    AppendLittleEndian(body, Channels, 2);
    AppendLittleEndian(body, SampleRate, 4);
    AppendLittleEndian(body, std::size_t{SampleRate} * SampleBytes, 4);
    AppendLittleEndian(body, SampleBytes, 2);
    AppendLittleEndian(body, std::size_t{8} * SampleBytes, 2);
    body += "data";
    AppendLittleEndian(body, samples.size() * SampleBytes, 4);
    // Negative samples wrap to large unsigned values whose low two bytes are the two's complement
    // that the format expects: -1 becomes FF FF.
    for (const float sample : samples) AppendLittleEndian(body, std::lround(sample * 32767), SampleBytes);

    std::string file = "RIFF";
    // The RIFF size counts only what follows it, so the body has to be complete first.
    AppendLittleEndian(file, body.size(), 4);
    return file + body;
}

}  // namespace brisquel
