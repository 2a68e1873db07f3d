// Prices, distances, months, levels and times as the player reads them.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "kit/fa.h"
#include "kit/farsi_text.h"

namespace Korvel::Fa {
namespace {

namespace Text = Resources::FarsiText;

// The newest source is the one that answers.
std::vector<const CurrencySource*> currencySources;

// Each word stands for a thousand times the one before it.
constexpr const char* ScaleWords[] = {Text::Hezar, Text::Milioon, Text::Miliard, Text::Biliard, Text::Terilioon};
constexpr std::int64_t ScaleStep = 1000;

// How finely a price is written: the number of steps into which one unit is divided.
constexpr std::int64_t ThreeDecimals = 1'000;
constexpr std::int64_t SixDecimals = 1'000'000;

// The amount in the given unit, rounded half up and without trailing zeros.
std::string Quotient(std::int64_t amount, std::int64_t unit, std::int64_t steps) {
    steps = std::min(steps, unit);
    const std::int64_t step = unit / steps;
    const std::int64_t rounded = (amount + step / 2) / step;
    std::string text = std::to_string(rounded / steps);
    if (const std::int64_t fraction = rounded % steps; fraction != 0) {
        // Adding the steps gives the fraction its leading zeros.
        text += '.' + std::to_string(steps + fraction).substr(1);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

struct ScaledPrice {
    std::string Number;
    const char* Word;
};

std::optional<ScaledPrice> Scale(std::int64_t amount, std::int64_t steps) {
    std::int64_t unit = 1;
    for (const char* word : ScaleWords) {
        if (amount < unit * ScaleStep) return ScaledPrice{Quotient(amount, unit, steps), word};
        unit *= ScaleStep;
    }
    return std::nullopt;
}

// Once the line is reversed, the leading blank stands between the number and its word.
std::string WithoutCurrency(std::int64_t amount, std::int64_t steps) {
    const auto price = Scale(amount, steps);
    return price ? ToFaString(fmt::format(" {}{}", price->Number, price->Word)) : "";
}

}  // namespace

CurrencySource::CurrencySource(std::function<std::string()> word) : word_(std::move(word)) {
    currencySources.push_back(this);
}

CurrencySource::~CurrencySource() {
    std::erase(currencySources, this);
}

std::string CurrencySource::CurrentWord() {
    return currencySources.empty() ? Text::Toman : currencySources.back()->word_();
}

// Once the line is reversed, the leading blank of the format stands between the number and its word.
std::string ToFaPriceInOneLineWithoutToman(std::int64_t amount) {
    return WithoutCurrency(amount, SixDecimals);
}

std::string ToFaPriceInOneLine(std::int64_t amount, std::string_view currency) {
    const auto price = Scale(amount, ThreeDecimals);
    if (!price) return "";
    const std::string word = currency.empty() ? CurrencySource::CurrentWord() : std::string(currency);
    return ToFaString(fmt::format(" {}{} {}", price->Number, price->Word, word));
}

std::string ToFaShortPrice(std::int64_t amount) {
    return WithoutCurrency(amount, ThreeDecimals);
}

std::string ToFaPriceInTwoLine(std::int64_t amount) {
    const auto price = Scale(amount, SixDecimals);
    return price ? ToFaString(fmt::format("{}\n{} {}", price->Number, price->Word, CurrencySource::CurrentWord())) : "";
}

std::string ToHezar(std::int64_t amount) {
    return amount == 0 ? "0" : fmt::format("{}000", amount);
}

std::string ToMeter(int meters) {
    return ToFaString(fmt::format(" {}{}", meters, Text::Metr));
}

std::string ToMonth(int months) {
    return ToFaString(fmt::format(" {}{}", months, Text::Month));
}

std::string ToLevel(int level) {
    return fmt::format("{} {}", level, ToFaString(Text::Level));
}

std::string ToHMSTime(double seconds) {
    constexpr double Longest = 1e15;
    const std::int64_t whole = seconds > 0 ? std::llround(std::min(seconds, Longest) * 1000) / 1000 : 0;
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace Korvel::Fa
