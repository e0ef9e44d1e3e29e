/*
 * Decodes a WAV file in memory through SDL into 16-bit samples at the file's own rate, and throws
 * with SDL's message when loading or conversion fails.
 */
#include "engine/media/AudioClip.h"

#include <SDL.h>

namespace mavu {

Ref<AudioClip> AudioClip::fromWav(std::span<const std::uint8_t> bytes) {
    auto need = [](bool condition) {
        if (!condition) throw std::runtime_error(concat("cannot read the sound: ", SDL_GetError()));
    };
    SDL_AudioSpec format{};
    Uint8* raw = nullptr;
    Uint32 rawSize = 0;
    need(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &format, &raw, &rawSize));
    const ScopeExit freeRaw([raw] { SDL_FreeWAV(raw); });

    const Uint8 channels = format.channels == 1 ? 1 : 2;
    SDL_AudioCVT conversion;
    need(SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                           format.freq) >= 0);
    // The conversion works in place, so the buffer must hold its largest stage, len_mult times the
    // raw bytes. The extra sample covers an odd byte count and keeps the buffer from being empty
    // when there is no sound data.
    std::vector<std::int16_t> samples(size_t(rawSize) * conversion.len_mult / 2 + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = int(rawSize);
    std::copy_n(raw, rawSize, conversion.buf);
    need(SDL_ConvertAudio(&conversion) == 0);
    samples.resize(conversion.len_cvt / 2);

    auto clip = make<AudioClip>();
    clip->samples = std::move(samples);
    clip->channels = channels;
    clip->frequency = format.freq;
    return clip;
}

}  // namespace mavu
