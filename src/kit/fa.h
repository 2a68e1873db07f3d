// Persian text for text meshes, which draw strictly left to right, and the game's number texts.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Korvel::Fa {

// Joins the letters and reverses each line. Runs of other characters keep their own order.
std::string ToFaString(std::string_view input);
// ToFaString, after replacing the isolated Arabic yeh, kaf and alef with hamza by Persian letters.
std::string RtlFix(std::string_view input);
bool isFarsi(char32_t character);

// A name of several parts, as Persian joins them: a part that ends in «ا» or «و» takes «ی» before the next one
// («ساعت طلای رولکس», «دکترای مدیریت»). Empty parts are left out, and leave no blank behind.
std::string JoinName(std::initializer_list<std::string_view> parts);

// Shaped price texts. Amounts count thousands, so 1500 reads as 1.5 million. Too large an amount gives no text.
std::string ToFaPriceInOneLineWithoutToman(std::int64_t amount);
// With no currency word, the player's is used.
std::string ToFaPriceInOneLine(std::int64_t amount, std::string_view currency = {});
std::string ToFaPriceInTwoLine(std::int64_t amount);
// The one-line price without its currency word, for a button beside a line that names the currency.
std::string ToFaShortPrice(std::int64_t amount);

// The amount in single units, as plain digits.
std::string ToHezar(std::int64_t amount);
std::string ToMeter(int meters);
std::string ToMonth(int months);
std::string ToLevel(int level);
// Hours, minutes and seconds, as in "25:00:07".
std::string ToHMSTime(double seconds);
inline std::string ToTime(double seconds) {
    return ToHMSTime(seconds);
}

// Supplies the player's currency word for as long as it lives. Without one, prices are in toman.
class CurrencySource {
public:
    explicit CurrencySource(std::function<std::string()> word);
    ~CurrencySource();
    CurrencySource(const CurrencySource&) = delete;
    CurrencySource& operator=(const CurrencySource&) = delete;

    static std::string CurrentWord();

private:
    std::function<std::string()> word_;
};

}  // namespace Korvel::Fa
