// Lays the bot's measurements out as a table.
#include "bot/report.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

namespace Bot {
namespace {

// Computes the figures of the report and prints them as a table, one column per stay, with the
// unreachable things listed below. Each row asks the same stays in the same order, which keeps the
// columns aligned.
std::string Duration(std::int64_t seconds) {
    const auto value = static_cast<double>(seconds);
    // The unit is chosen before rounding: 119 gives "119 s", 120 gives "2 min", and 3599 gives "60
    // min".
    if (seconds < 120) return fmt::format("{} s", seconds);
    if (seconds < 3600) return fmt::format("{:.0f} min", value / 60);
    if (seconds < 86'400) return fmt::format("{:.1f} h", value / 3600);
    return fmt::format("{:.1f} days", value / 86'400);
}

}  // namespace

std::int64_t Stay::LongestLevel() const {
    std::int64_t longest = 0;
    // Times of 0, 600 and 4200 give steps of 600 and 3600, so 3600 is returned. The time after the
    // last level reached is not counted, and a lone entry gives 0.
    for (std::size_t i = 1; i < LevelSeconds.size(); ++i) {
        longest = std::max(longest, LevelSeconds[i] - LevelSeconds[i - 1]);
    }
    return longest;
}

bool Report::IsComplete() const {
    return MissingAchievements.empty() &&
           std::ranges::all_of(Stays, [](const Stay& stay) { return stay.Missing.empty(); });
}

std::string ToText(const Report& report) {
    std::string text;
    const auto addRow = [&](const std::string& title, const auto& cellOf) {
        text += fmt::format("| {:<20} |", title);
        for (const Stay& stay : report.Stays) text += fmt::format(" {:>10} |", cellOf(stay));
        text += '\n';
    };
    addRow("time to reach", [](const Stay& stay) { return stay.Name; });
    addRow(std::string(20, '-'), [](const Stay&) { return "---------:"; });

    std::size_t levelCount = 0;
    for (const Stay& stay : report.Stays) levelCount = std::max(levelCount, stay.LevelSeconds.size());
    // Index 0 is level 1, held on arrival, so rows start at level 2. A stay that got less far has
    // empty cells.
    for (std::size_t i = 1; i < levelCount; ++i) {
        addRow(fmt::format("level {}", i + 1),
               [&](const Stay& stay) { return i < stay.LevelSeconds.size() ? Duration(stay.LevelSeconds[i]) : ""; });
    }
    // With something missing, Seconds is only when the bot gave up.
    addRow("everything", [](const Stay& stay) { return stay.Missing.empty() ? Duration(stay.Seconds) : "never"; });
    addRow("longest level", [](const Stay& stay) { return Duration(stay.LongestLevel()); });
    addRow("longest opening gap", [](const Stay& stay) { return Duration(stay.LongestOpeningGap); });

    for (const Stay& stay : report.Stays) {
        for (const auto& name : stay.Missing) text += fmt::format("Out of reach in {}: {}\n", stay.Name, name);
    }
    for (const auto& name : report.MissingAchievements) text += fmt::format("Out of reach: {}\n", name);
    return text;
}

}  // namespace Bot
