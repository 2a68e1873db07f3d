// Small helpers for files and their names.
#include "kit/file_helper.h"

#include <algorithm>
#include <iterator>

#include "kit/convertor.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace Tavrin::Core::FileHelper {

std::string GetBytes(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string GetFileContent(const std::filesystem::path& filePath) {
    return Platform::ReadFile(filePath);
}

void SaveStreamToFile(const std::filesystem::path& fileFullPath, std::string_view bytes) {
    if (!bytes.empty()) Platform::WriteFile(fileFullPath, bytes);
}

void SaveStreamingAssetsFile(std::string_view fileName, const std::filesystem::path& toPath,
                             const std::function<void()>& finishAction) {
    Platform::WriteFile(toPath, Platform::ReadFile(Platform::Env().AssetFolder / fileName));
    if (finishAction) finishAction();
}

std::vector<std::uint8_t> ConvertStringToBinary(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        bytes.push_back(static_cast<std::uint8_t>(Convertor::ToInt(text.substr(start, end - start))));
        start = end + 1;
    }
    return bytes;
}

std::string GetFileExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? "" : std::string(fileName.substr(dot + 1, 3));
}

std::string GetFileName(std::string_view filePath) {
    return std::string(filePath.substr(filePath.rfind('/') + 1));
}

}  // namespace Tavrin::Core::FileHelper
