// Spoils texts, files and databases at random.
#pragma once

#include <filesystem>
#include <string>

#include "platform/random.h"

namespace Abuse {

// A name, a number, a path, a format string, broken UTF-8 or the like.
std::string AwkwardText(Platform::Random& dice);

// Cuts, overwrites or flips parts of the bytes.
void SpoilBytes(std::string& bytes, Platform::Random& dice);
// Leaves it valid JSON, but with values that are extreme, missing or of another type. Anything else is left as it is.
void SpoilJson(std::string& text, Platform::Random& dice);
// Leaves it a sound database, but with some cells wrong, or rows, a column or a table missing. Says what it did.
std::string SpoilRows(const std::filesystem::path& database, Platform::Random& dice);

}  // namespace Abuse
