// Reads a packaged sound as the game's mixer does.
#include "sound_meter/read.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace SoundMeter {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what) {
    throw std::runtime_error(path.string() + ": " + what + " (" + SDL_GetError() + ")");
}

// Copies instead of casting, so the bytes need no float alignment. A tail too short for a float is
// dropped: 10 bytes give 2 samples.
std::vector<float> Floats(std::span<const std::uint8_t> bytes) {
    std::vector<float> samples(bytes.size() / sizeof(float));
    SDL_memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

Sound ReadWav(const std::filesystem::path& path, bool isLoop) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &byteCount)) Fail(path, "cannot read it");
    // Frees SDL's buffer on every way out, including the throws from Fail.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    SDL_AudioCVT conversion{};
    // Mixes down to one channel of floats, which fits the default Channels of 1, and keeps the
    // file's rate so that nothing is resampled. Only a negative result is an error; 0 means that
    // the format already fits.
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq) < 0) {
        Fail(path, "cannot convert it");
    }
    // SDL converts in place, so the buffer must hold the largest size on the way, len_mult times
    // the input. 16-bit mono, for one, doubles as floats.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(byteCount) * conversion.len_mult);
    SDL_memcpy(buffer.data(), bytes, byteCount);
    conversion.buf = buffer.data();
    conversion.len = static_cast<int>(byteCount);
    if (SDL_ConvertAudio(&conversion) != 0) Fail(path, "cannot convert it");
    // Only the first len_cvt bytes are the result; what lies after them must not be read as
    // samples.
    buffer.resize(static_cast<std::size_t>(conversion.len_cvt));
    return {.Samples = Floats(buffer), .Rate = format.freq, .IsLoop = isLoop};
}

// The rate of the first frame of an MPEG audio file, after any tag.
int Mp3Rate(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    std::size_t at = 0;
    // The tag's size stands in bytes 6 to 9, seven bits in each, and leaves out the 10-byte
    // header. Bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the search starts at 267.
    if (bytes.starts_with("ID3") && bytes.size() > 10) {
        at = 10;
        for (int i = 6; i < 10; ++i) at += static_cast<std::size_t>(bytes[i] & 0x7f) << (7 * (9 - i));
    }
    for (; at + 3 < bytes.size(); ++at) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
        // A frame header starts with eleven set bits.
        if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0) continue;
        static constexpr std::array<int, 3> mpeg1 = {44100, 48000, 32000};
        const int version = (byte(1) >> 3) & 3;
        const int index = (byte(2) >> 2) & 3;
        // The standard reserves these two values, so such a match is no real header and the search
        // goes on.
        if (version == 1 || index == 3) continue;
        // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: index 0 gives 44100, 22050 or
        // 11025.
        return mpeg1[index] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    }
    throw std::runtime_error(path.string() + ": no MPEG audio frame");
}

// Decoded by the mixer itself, opened at the file's own rate so that nothing is resampled.
Sound ReadMp3(const std::filesystem::path& path, bool isLoop) {
    const int rate = Mp3Rate(path);
    // The driver is chosen when the subsystem starts, so the hint comes first. The dummy one needs
    // no sound device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(rate, AUDIO_F32SYS, 1, 1024) != 0) {
        Fail(path, "cannot open the mixer");
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    Sound sound{.Rate = rate, .IsLoop = isLoop};
    // Floats copies the samples, so they outlive the chunk freed next.
    if (chunk) sound.Samples = Floats({chunk->abuf, chunk->alen});
    // Freeing a null chunk does nothing, so a failed decode takes the same path and throws only
    // once the mixer is closed.
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!chunk) Fail(path, "cannot decode it");
    return sound;
}

}  // namespace

Sound ReadSound(const std::filesystem::path& path, bool isLoop) {
    return path.extension() == ".mp3" ? ReadMp3(path, isLoop) : ReadWav(path, isLoop);
}

Sound ReadRecording(const std::filesystem::path& path) {
    // The raw file has no header, so its rate and two channels are fixed here: one second is 44100
    // * 2 * 4 = 352800 bytes.
    constexpr int mixerRate = 44100;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot read it");
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    Sound sound{.Rate = mixerRate, .Channels = 2};
    sound.Samples = Floats({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    return sound;
}

std::vector<Packaged> FindSounds(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<Packaged> sounds;
    const auto add = [&](const fs::path& subfolder, const Group& group) {
        if (!fs::is_directory(folder / subfolder))
            throw std::runtime_error((folder / subfolder).string() + " is missing");
        for (const auto& entry : fs::directory_iterator(folder / subfolder)) {
            if (entry.path().extension() != ".wav") {
                throw std::runtime_error(entry.path().string() + " is no .wav file, and the game would not play it");
            }
            // Named by subfolder and stem, as "music/theme" for assets/music/theme.wav. The group
            // is a function's static, so the pointer stays valid, and comparing it tells a loop
            // from an effect.
            sounds.push_back({entry.path(), (subfolder.filename() / entry.path().stem()).string(), &group});
        }
    };
    add("assets/sounds", Effects());
    add("assets/music", MusicLoops());
    // Unlike the two folders above, events may be missing, and an event without music is passed
    // over.
    if (fs::is_directory(folder / "events")) {
        for (const auto& event : fs::directory_iterator(folder / "events")) {
            const fs::path music = event.path() / "BackgroundMusic.mp3";
            if (fs::exists(music))
                sounds.push_back({music, "events/" + event.path().filename().string(), &MusicLoops()});
        }
    }
    // Directories are listed in no set order; sorting keeps the report steady.
    std::ranges::sort(sounds, {}, &Packaged::Name);
    return sounds;
}

}  // namespace SoundMeter
