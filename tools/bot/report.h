// What the bot has measured, and its table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Bot {

// One country or event. Times are seconds since the arrival.
struct Stay {
    std::string Name;
    // The highest level that anything there asks for.
    int TopLevel = 0;
    // When each level was reached, from level 1 on.
    std::vector<std::int64_t> LevelSeconds{0};
    // The longest wait with nothing to do in the first ten minutes.
    std::int64_t LongestOpeningGap = 0;
    // When the bot had everything, or gave up.
    std::int64_t Seconds = 0;
    std::vector<std::string> Missing;

    std::int64_t LongestLevel() const;
};

struct Report {
    std::vector<Stay> Stays;
    std::vector<std::string> MissingAchievements;

    bool IsComplete() const;
};

// A Markdown table with a column for each stay, and below it whatever the bot could not get.
std::string ToText(const Report& report);

}  // namespace Bot
