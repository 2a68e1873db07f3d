// Small helpers for files and their names. Bytes are held in strings, and file-system errors are thrown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Core::FileHelper {

std::string GetBytes(std::istream& stream);
std::string GetFileContent(const std::filesystem::path& filePath);
// No bytes write nothing, and leave an existing file as it is.
void SaveStreamToFile(const std::filesystem::path& fileFullPath, std::string_view bytes);
// Copies a packaged asset. The action runs only after a good copy.
void SaveStreamingAssetsFile(std::string_view fileName, const std::filesystem::path& toPath,
                             const std::function<void()>& finishAction = {});

// The low byte of each comma-separated number.
std::vector<std::uint8_t> ConvertStringToBinary(std::string_view text);
// Up to three characters after the last dot.
std::string GetFileExtension(std::string_view fileName);
std::string GetFileName(std::string_view filePath);

}  // namespace Tavrin::Core::FileHelper
