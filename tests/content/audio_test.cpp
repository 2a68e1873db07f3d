// Measures the packaged sounds and music, read as the game reads them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace {

constexpr int Rate = 22050;

// The samples of a packaged clip, with full scale at 1; none if it cannot be read.
std::vector<double> Load(const std::string& clip) {
    const auto path = Platform::ExecutableFolder() / "assets" / (clip + ".wav");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &byteCount)) return {};
    EXPECT_EQ(format.freq, Rate);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    std::vector<double> sound;
    for (const std::int16_t sample : std::span(reinterpret_cast<const std::int16_t*>(bytes), byteCount / 2)) {
        sound.push_back(sample / 32768.0);
    }
    SDL_FreeWAV(bytes);
    return sound;
}

double Decibels(std::span<const double> sound) {
    return 10 * std::log10(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / sound.size());
}

void ExpectAudibleAndClean(const std::vector<double>& sound) {
    const auto [lowest, highest] = std::ranges::minmax(sound);
    EXPECT_GT(std::max(-lowest, highest), 0.08);
    EXPECT_LT(std::max(-lowest, highest), 0.9);
    EXPECT_NEAR(std::accumulate(sound.begin(), sound.end(), 0.0) / sound.size(), 0, 0.001);
}

TEST(Audio, EveryEffectStartsAtOnceAndEndsInSilence) {
    // clang-format off
    for (const std::string name : {
             "Button_1", "ButtonPressed", "ButtonRelease", "RadioButton", "Bubble", "CalculateIncome",
             "TakeOperationCompleted", "DailyChanceSpin", "DailyChanceSpinWin", "Cash", "LevelUp", "TakeGold", "PayGold",
             "QuizCountdown_1", "QuizCountdown_3", "QuizTimer", "MiniGameRovelverRotate", "MiniGameWinning",
             "MiniGameLosing", "MiniGameTick", "MiniGameCross", "MiniGameImageGuessChangeImageType", "GunFire",
             "GunFill", "GunReady", "DiceRotate"}) {
        // clang-format on
        SCOPED_TRACE(name);
        const std::vector<double> sound = Load("sounds/" + name);
        ASSERT_GT(sound.size(), Rate / 25);
        EXPECT_LT(sound.size(), Rate * 3);
        ExpectAudibleAndClean(sound);
        EXPECT_GT(Decibels(std::span(sound).first(Rate / 25)), -40);
        EXPECT_NEAR(sound.front(), 0, 0.001);
        EXPECT_NEAR(sound.back(), 0, 0.001);
    }
}

TEST(Audio, EveryTrackIsQuietAndLoopsWithoutAClickOrAGap) {
    // Each track with the volume at which the game plays it.
    const std::pair<std::string, double> tracks[] = {
        {"Iran", 1}, {"Turkey", 1}, {"Emirate", 1}, {"Quiz", 1}, {"Register", 0.2}};
    for (const auto& [name, volume] : tracks) {
        SCOPED_TRACE(name);
        const std::vector<double> sound = Load("music/" + name);
        ASSERT_GE(sound.size(), Rate * 30);
        EXPECT_LE(sound.size(), Rate * 60);
        ExpectAudibleAndClean(sound);
        EXPECT_NEAR(Decibels(sound) + 20 * std::log10(volume), -29, 3);

        // The wave bends no more sharply across the seam than it does just before it.
        const auto bendAt = [&](std::size_t i) {
            return std::abs(sound[i % sound.size()] - 2 * sound[i - 1] + sound[i - 2]);
        };
        double sharpest = 0;
        for (std::size_t i = sound.size() - Rate / 20; i < sound.size(); ++i) sharpest = std::max(sharpest, bendAt(i));
        EXPECT_LE(bendAt(sound.size()), sharpest);
        EXPECT_GT(Decibels(std::span(sound).last(Rate / 10)), Decibels(sound) - 25);
    }
}

}  // namespace
