/*
 * Builds a looped tune by adding decaying notes into one buffer of floats and then encoding the
 * sum as 16-bit mono WAV. saveTune sizes the buffer for the loop, lets play add one voice after
 * another to it, and converts to integers only at the end, so voices can overlap without clipping
 * on the way.
 */
#include "sculpt/Tune.h"

#include "sculpt/Files.h"

#include <map>
#include <numbers>
#include <random>

namespace mavu::sculpt {
namespace {

constexpr int sampleRate = 22050;

float wave(float cycles) { return std::sin(2 * std::numbers::pi_v<float> * cycles); }

/// The sound `t` seconds after a note of pitch `hertz` was struck.
using Instrument = float (*)(float t, float hertz, float noise);
const std::map<std::string, Instrument> instruments{
    {"drum", [](float t, float hertz,
                float) { return wave(hertz * (t + 0.05f * (1 - std::exp(-35 * t)))) * std::exp(-14 * t); }},
    {"shaker", [](float t, float, float noise) { return noise * std::exp(-55 * t); }},
    {"bass", [](float t, float hertz, float) { return wave(hertz * t + 0.2f * wave(hertz * t)) * std::exp(-7 * t); }},
    {"marimba",
     [](float t, float hertz, float) {
         return (wave(hertz * t) + 0.4f * wave(4 * hertz * t) * std::exp(-30 * t)) * std::exp(-8 * t);
     }},
};

void play(const Source& voice, std::vector<float>& mix) {
    voice.allowKeys("instrument volume notes");
    const auto instrument = instruments.find(voice.require("instrument").text());
    if (instrument == instruments.end()) voice.fail("unknown instrument");
    const auto notes = voice.require("notes").numbers(1, 256);
    const float volume = voice["volume"].number(0.3f);
    std::minstd_rand random;
    for (size_t step = 0; step < notes.size(); ++step) {
        const float hertz = 440 * std::exp2((notes[step] - 69) / 12);
        // A note of 0 or less is a rest: nothing is added, but the step keeps its share of the
        // loop. A struck note rings for one second, however short its step.
        for (size_t i = 0; notes[step] > 0 && i < sampleRate; ++i) {
            const float t = float(i) / sampleRate, attack = std::min(t / 0.003f, 1.f);
            const float noise = float(random() % 2001) / 1000 - 1;
            // The outer remainder makes the seamless loop. With 4 notes in 44100 samples, step 3
            // starts at 33075, and its sample 11025 lands on index 0.
            mix[(step * mix.size() / notes.size() + i) % mix.size()] +=
                volume * attack * instrument->second(t, hertz, noise);
        }
    }
}

}  // namespace

void saveTune(const Source& voices, float seconds, const std::filesystem::path& file) {
    std::vector<float> mix(size_t(seconds * sampleRate));
    for (const Source& voice : voices.items()) play(voice, mix);

    std::string wav;
    auto put = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += char(value >> 8 * i);
    };
    wav += "RIFF";
    put(36 + mix.size() * 2, 4);
    wav += "WAVEfmt ";
    // Chunk size, PCM, mono, samples and bytes per second, bytes and bits per sample.
    for (auto [value, bytes] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {sampleRate, 4}, {sampleRate * 2, 4}, {2, 2}, {16, 2}})
        put(value, bytes);
    wav += "data";
    put(mix.size() * 2, 4);
    // The curve of tanh keeps any sum within 32000 either way, so loud passages flatten instead of
    // wrapping round in 16 bits.
    for (float sample : mix) put(uint16_t(int16_t(std::tanh(sample) * 32000)), 2);
    writeFile(file, wav);
}

}  // namespace mavu::sculpt
