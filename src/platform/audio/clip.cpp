/*
 * Loads a WAV file through SDL and copies its samples into a Clip.
 */
#include "platform/audio/clip.h"

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"

namespace boltyard {

std::optional<Clip> LoadClip(const std::filesystem::path& folder, const std::string& name) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV((folder / (name + ".wav")).c_str(), &format, &bytes, &byteCount)) {
        LogWarning("Could not load the sound {}: {}", name, SDL_GetError());
        return std::nullopt;
    }
    // Takes over SDL's buffer at once, so that each return below frees it.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    // The samples must be in the machine's own byte order, since the bytes are read as int16_t
    // below.
    if (format.format != AUDIO_S16SYS || format.channels > 2) {
        LogWarning("Could not load the sound {}: it is not 16-bit mono or stereo", name);
        return std::nullopt;
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // Two bytes make a sample: 8 bytes are 4 samples, or 2 per channel in stereo.
    return Clip{format.channels, format.freq, {samples, samples + byteCount / sizeof *samples}};
}

}  // namespace boltyard
