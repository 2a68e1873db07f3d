// Writes WAV files, and has LAME turn them into MP3.
#include "synth/audio_file.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Synth {
namespace {

// Writes the low byte first and drops all bits above `byteCount` bytes: 44100, or 0xAC44, in four
// bytes becomes 44 AC 00 00.
std::string LittleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the content alone, without the name and the size field. No padding is added, so
// the content must have an even length, as each chunk written here does.
std::string Chunk(const std::string& name, const std::string& content) {
    return name + LittleEndian(content.size(), 4) + content;
}

void WriteWav(const std::filesystem::path& path, const Samples& sound) {
    constexpr int pcm = 1;
    constexpr int channels = 1;
    constexpr std::size_t sampleBytes = 2;
    // The order and widths of these fields are fixed by the WAV format. The bytes per frame equal
    // `sampleBytes` only because there is one channel.
    const std::string format = LittleEndian(pcm, 2) + LittleEndian(channels, 2) + LittleEndian(SampleRate, 4) +
                               LittleEndian(SampleRate * sampleBytes, 4) + LittleEndian(sampleBytes, 2) +
                               LittleEndian(8 * sampleBytes, 2);
    std::string data;
    for (const float sample : sound) {
        // Clamping comes first, as a louder sample would wrap round to the other sign. A negative
        // value survives the unsigned cast because its low two bytes are kept: -1.0 becomes
        // -32767, stored as 01 80.
        data +=
            LittleEndian(static_cast<std::size_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)), sampleBytes);
    }
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
    // Flushing here brings out a full disk as well as a failed opening, since the destructor would
    // not report either.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Runs a program, without a shell, and tells whether it succeeded.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers lead into the strings of `command`, this function's own copy, which outlives
    // the child.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // The child is waited for only if it started. A status of zero means a normal exit with code
    // 0, so an end by a signal counts as failure too.
    return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

void WriteMp3(const std::filesystem::path& path, const Samples& sound) {
    const std::string wav = path.string() + ".wav";
    WriteWav(wav, sound);
    // Below 64 kbit/s a frame has no room for the tag that lets a player loop the file without a gap.
    const bool isEncoded = Run({VELMORA_LAME, "--quiet", "--noreplaygain", "-b", "64", wav, path.string()});
    // Removed before the result is looked at, so that a failed encoding leaves no WAV behind.
    std::filesystem::remove(wav);
    if (!isEncoded) throw std::runtime_error(VELMORA_LAME " could not write " + path.string());
}

}  // namespace

// The extension is compared exactly, so ".MP3" is refused, and before any folder is made.
void WriteAudioFile(const std::filesystem::path& path, const Samples& sound) {
    const bool isMp3 = path.extension() == ".mp3";
    if (!isMp3 && path.extension() != ".wav") throw std::runtime_error(path.string() + " is neither .wav nor .mp3");
    // A bare name such as "cash.wav" has no parent folder until it is made absolute. The leading
    // slash also keeps LAME from taking the path for an option.
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    std::filesystem::create_directories(absolute.parent_path());
    if (isMp3) {
        WriteMp3(absolute, sound);
    } else {
        WriteWav(absolute, sound);
    }
}

}  // namespace Synth
