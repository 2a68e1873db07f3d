// velmora-sound-meter: measures every packaged sound and fails on one that clips, falls silent or is too loud or quiet.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sound_meter/meter.h"
#include "sound_meter/read.h"

namespace {

namespace fs = std::filesystem;
using namespace SoundMeter;

struct Packaged {
    fs::path Path;
    std::string Name;
    const Group* Kind;
};

// The effects and the loops in the folder of the programs, in the order of their names.
std::vector<Packaged> FindSounds(const fs::path& folder) {
    std::vector<Packaged> sounds;
    const auto add = [&](const fs::path& subfolder, const Group& group) {
        if (!fs::is_directory(folder / subfolder)) return;
        for (const auto& entry : fs::directory_iterator(folder / subfolder)) {
            if (entry.path().extension() != ".wav") continue;
            sounds.push_back({entry.path(), (subfolder.filename() / entry.path().stem()).string(), &group});
        }
    };
    add("assets/sounds", Effects());
    add("assets/music", MusicLoops());
    if (fs::is_directory(folder / "events")) {
        for (const auto& event : fs::directory_iterator(folder / "events")) {
            const fs::path music = event.path() / "BackgroundMusic.mp3";
            if (fs::exists(music))
                sounds.push_back({music, "events/" + event.path().filename().string(), &MusicLoops()});
        }
    }
    std::ranges::sort(sounds, {}, &Packaged::Name);
    return sounds;
}

std::string Describe(const std::vector<Stretch>& silences) {
    if (silences.empty()) return "none";
    std::string text;
    for (const Stretch& silence : silences)
        text += fmt::format("{}{:.2f}s@{:.2f}", text.empty() ? "" : " ", silence.Length, silence.Start);
    return text;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        fmt::print(stderr, "Usage: velmora-sound-meter FOLDER\nFOLDER holds the game's assets/ and events/.\n");
        return 2;
    }
    try {
        const std::vector<Packaged> sounds = FindSounds(arguments[1]);
        if (sounds.empty()) throw std::runtime_error(fmt::format("{} holds no sounds", arguments[1]));
        fmt::print("{:<42} {:>6} {:>7} {:>6} {:>6}  {:<16} {}\n", "sound", "Hz", "seconds", "peak", "LUFS", "silent",
                   "seam");
        int faultCount = 0;
        for (const Packaged& packaged : sounds) {
            const Sound sound = ReadSound(packaged.Path, packaged.Kind == &MusicLoops());
            const Figures figures = Measure(sound);
            fmt::print("{:<42} {:>6} {:>7.2f} {:>6.1f} {:>6.1f}  {:<16} {}\n", packaged.Name, sound.Rate,
                       figures.Seconds, figures.Peak, figures.Loudness, Describe(figures.Silences),
                       figures.Seam
                           ? fmt::format("{:+.1f} LU, step {:.2f}", figures.Seam->LevelJump, figures.Seam->Step)
                           : "");
            for (const std::string& fault : Faults(figures, *packaged.Kind)) {
                fmt::print("  FAULT: {} {}\n", packaged.Name, fault);
                ++faultCount;
            }
        }
        return faultCount > 0 ? 1 : 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
