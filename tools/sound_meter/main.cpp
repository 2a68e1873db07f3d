// velmora-sound-meter: measures every packaged sound and fails on one that clips, falls silent or is too loud or quiet;
// or prints the loudness of a recording of the game's mix over time.
#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sound_meter/meter.h"
#include "sound_meter/read.h"

namespace {

using namespace SoundMeter;

std::string Describe(const std::vector<Stretch>& silences) {
    if (silences.empty()) return "none";
    std::string text;
    for (const Stretch& silence : silences)
        text += fmt::format("{}{:.2f}s@{:.2f}", text.empty() ? "" : " ", silence.Length, silence.Start);
    return text;
}

// Every half second: the momentary and the short-term loudness of what was heard up to then.
void PrintLoudnessOverTime(const Sound& heard) {
    if (heard.Samples.size() < static_cast<std::size_t>(heard.Rate * heard.Channels) * 4)
        throw std::runtime_error("the recording is too short");
    constexpr double hopSeconds = 0.5;
    const std::vector<double> momentary = LoudnessOverTime(heard, 0.4, hopSeconds);
    const std::vector<double> shortTerm = LoudnessOverTime(heard, 3, hopSeconds);
    fmt::print("{:>7} {:>10} {:>10}\n", "seconds", "momentary", "short-term");
    for (std::size_t i = 0; i < momentary.size(); ++i) {
        const double end = static_cast<double>(i) * hopSeconds;
        // A window reaches back from its end; before the first 3 s the short-term loudness has no full window.
        const auto at = [&](const std::vector<double>& levels, double window) {
            const auto back = static_cast<std::ptrdiff_t>(std::lround(window / hopSeconds));
            const auto start = static_cast<std::ptrdiff_t>(i) - back;
            return start >= 0 && start < std::ssize(levels) ? fmt::format("{:.1f}", std::max(-99.9, levels[start]))
                                                            : std::string("-");
        };
        fmt::print("{:>7.1f} {:>10} {:>10}\n", end, at(momentary, 0.4), at(shortTerm, 3));
    }
    // How far the short-term loudness moved over the whole, and at most within one second.
    const auto [quietest, loudest] = std::ranges::minmax(shortTerm);
    double swing = 0;
    for (std::size_t i = 2; i < shortTerm.size(); ++i)
        swing = std::max(swing, std::abs(shortTerm[i] - shortTerm[i - 2]));
    fmt::print("short-term: {:.1f} to {:.1f} LUFS; at most {:.1f} LU within a second\n", quietest, loudest, swing);
    fmt::print("integrated: {:.1f} LUFS; true peak {:.1f} dBTP\n", IntegratedLoudness(heard), TruePeak(heard));
}

std::vector<Limiting> ReadLimits(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw std::runtime_error(file.string() + ": cannot read it");
    std::vector<Limiting> limits;
    for (Limiting limiting; lines >> limiting.Frame >> limiting.Gain;) limits.push_back(limiting);
    return limits;
}

// Over how much of the recording the limiter lowered the mix by more than 0.1, 0.5 and 1 dB, and how deep at most. It
// lets go gradually, so the gain comes within 0.1 dB of none a few tenths of a second after it acted.
void PrintLimits(const std::vector<Limiting>& limits) {
    std::size_t before = 0;
    double frames = 0;
    constexpr std::array thresholds{0.1, 0.5, 1.0};
    std::array<double, thresholds.size()> lowered{};
    double deepest = 0;
    for (const Limiting& limiting : limits) {
        const auto span = static_cast<double>(limiting.Frame - std::min(before, limiting.Frame));
        frames += span;
        for (std::size_t i = 0; i < lowered.size(); ++i) {
            if (-limiting.Gain > thresholds[i]) lowered[i] += span;
        }
        deepest = std::max(deepest, -limiting.Gain);
        before = limiting.Frame;
    }
    if (frames == 0) return;
    fmt::print(
        "limiter: lowered the mix by more than 0.1 dB over {:.1f}% of it, 0.5 dB over {:.1f}%, 1 dB over "
        "{:.1f}%; at most by {:.2f} dB\n",
        100 * lowered[0] / frames, 100 * lowered[1] / frames, 100 * lowered[2] / frames, deepest);
}

// For each effect that the cues name: how far it stood over the rest of the mix, in the middle and at worst; and with
// the limiter's gains, how often the limiter lowered the mix in its first 300 ms by more than 0.1 and 1 dB, and how
// deep.
void PrintStandouts(const Sound& heard, const std::filesystem::path& cuesFile, const std::vector<Limiting>& limits) {
    constexpr double limitedSeconds = 0.3;
    std::ifstream lines(cuesFile);
    if (!lines) throw std::runtime_error(cuesFile.string() + ": cannot read it");
    std::map<std::string, std::vector<std::size_t>> starts;
    std::size_t frame = 0;
    for (std::string clip; lines >> frame >> clip;) starts[clip].push_back(frame);
    fmt::print("{:<34} {:>5} {:>7} {:>7} {:>6}", "over the rest, in LU", "times", "median", "lowest", "under");
    fmt::print("{}\n", limits.empty() ? "" : fmt::format(" {:>8} {:>6} {:>8}", "limited", ">1 dB", "deepest"));
    for (const auto& [clip, frames] : starts) {
        std::vector<double> margins = StandsOver(heard, frames);
        if (margins.empty()) continue;
        std::ranges::sort(margins);
        const double median = margins.size() % 2 == 1
                                  ? margins[margins.size() / 2]
                                  : (margins[margins.size() / 2 - 1] + margins[margins.size() / 2]) / 2;
        fmt::print("{:<34} {:>5} {:>+7.1f} {:>+7.1f} {:>6}", clip, margins.size(), median, margins.front(),
                   std::ranges::count_if(margins, [](double margin) { return margin < 0; }));
        if (limits.empty()) {
            fmt::print("\n");
            continue;
        }
        const std::vector<double> depths = DeepestLimits(limits, frames, heard.Rate, limitedSeconds);
        fmt::print(" {:>8} {:>6} {:>8.2f}\n", std::ranges::count_if(depths, [](double depth) { return depth > 0.1; }),
                   std::ranges::count_if(depths, [](double depth) { return depth > 1; }), std::ranges::max(depths));
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    const std::string usage =
        "Usage: velmora-sound-meter FOLDER\n"
        "       velmora-sound-meter --heard MIX.raw [CUES [LIMITS]]\n"
        "FOLDER holds the game's assets/ and events/. MIX.raw is what SDL's disk audio driver wrote while the game\n"
        "played (tools/hear makes one), CUES where each effect starts in it (the driver's --cues), and LIMITS the\n"
        "limiter's gain over it (the driver's --limits).\n";
    if (argumentCount >= 3 && argumentCount <= 5 && std::string(arguments[1]) == "--heard") {
        try {
            const Sound heard = ReadRecording(arguments[2]);
            PrintLoudnessOverTime(heard);
            const std::vector<Limiting> limits =
                argumentCount == 5 ? ReadLimits(arguments[4]) : std::vector<Limiting>();
            PrintLimits(limits);
            if (argumentCount >= 4) PrintStandouts(heard, arguments[3], limits);
            return 0;
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            return 1;
        }
    }
    if (argumentCount != 2) {
        fmt::print(stderr, "{}", usage);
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
