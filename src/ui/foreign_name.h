// Names that other people have chosen, and that may hold anything.
#pragma once

#include <string>
#include <string_view>

namespace Korvel {

// One shaped line of letters that the font has, at most so many times as wide as its size. A longer name ends in dots.
std::string ShapeForeignName(std::string_view name, float mostEms = 14);

}  // namespace Korvel
