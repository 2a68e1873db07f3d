// Reads and checks settings files.
#include "kit/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/environment.h"

namespace Korvel {
namespace {

using Json = nlohmann::json;
// Puts a value into its field. Throws std::invalid_argument, saying what the value must be.
using Reader = std::function<void(const Json&)>;
// Keys inside a group are written "Group.Key".
using Readers = std::map<std::string, Reader>;

const Settings* current = nullptr;

void Require(bool holds, const std::string& expected) {
    if (!holds) throw std::invalid_argument(expected);
}

Reader Text(std::string& field) {
    return [&field](const Json& value) {
        Require(value.is_string(), "a text");
        field = value;
    };
}

Reader WebAddress(std::string& field) {
    return [&field](const Json& value) {
        Text(field)(value);
        Require(field.empty() || field.starts_with("http://") || field.starts_with("https://"),
                "empty or an address that begins with http:// or https://");
    };
}

// An address to which paths are appended.
Reader BaseAddress(std::string& field) {
    return [&field](const Json& value) {
        WebAddress(field)(value);
        if (field.ends_with('/')) field.pop_back();
    };
}

Reader Ascii(std::string& field, std::size_t length) {
    return [&field, length](const Json& value) {
        Text(field)(value);
        Require(field.size() == length && std::ranges::all_of(field, [](char c) { return c >= ' ' && c <= '~'; }),
                fmt::format("exactly {} ASCII characters", length));
    };
}

Reader Key(std::string& field) {
    return Ascii(field, 32);
}

Reader InitVector(std::string& field) {
    return Ascii(field, 16);
}

Reader Switch(bool& field) {
    return [&field](const Json& value) {
        Require(value.is_boolean(), "true or false");
        field = value;
    };
}

Reader Count(int& field) {
    return [&field](const Json& value) {
        constexpr int Most = std::numeric_limits<int>::max();
        Require(value.is_number_unsigned() && value.get<double>() <= Most,
                fmt::format("a whole number from 0 to {}", Most));
        field = value;
    };
}

Reader Between(float& field, double least, double most) {
    return [&field, least, most](const Json& value) {
        Require(value.is_number() && value >= least && value <= most,
                fmt::format("a number from {} to {}", least, most));
        field = value;
    };
}

Reader Volume(float& field) {
    return Between(field, 0, 1);
}

Reader CameraLimit(float& field) {
    return Between(field, 0.1, 100);
}

template <class Enum>
Reader Choice(Enum& field) {
    return [&field](const Json& value) {
        std::string names;
        for (const auto& member : Tavrin::Core::EnumHelper::GetMembers<Enum>()) {
            if (value.is_string() && value.get<std::string>() == member.Name) {
                field = member.Value;
                return;
            }
            names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", member.Name);
        }
        throw std::invalid_argument("one of " + names);
    };
}

Readers ReadersOf(Settings& settings) {
    // A setting's key is the name of its field.
#define SETTING(kind, field) \
    { #field, kind(settings.field) }
    return {
        SETTING(BaseAddress, BaseURL),
        SETTING(WebAddress, ProbeURL),
        SETTING(BaseAddress, ServerAddress),
        SETTING(WebAddress, KorvelRestWebServicesAdress),
        SETTING(WebAddress, WebsiteAddress),
        SETTING(Text, InstagramPageName),
        SETTING(WebAddress, InstagramPageAddress),
        SETTING(Text, TelegramChannelName),
        SETTING(WebAddress, TelegramChannelAddress),
        SETTING(WebAddress, StorePageAddress),
        SETTING(Text, StoreAuthorId),
        SETTING(Text, PackageName),
        SETTING(Text, ShareChallengeText),
        SETTING(Choice, MarketType),
        SETTING(Choice, InputType),
        SETTING(Count, BundleVersionCode),
        SETTING(Switch, HasDebugText),
        SETTING(Switch, IsTestEvent),
        SETTING(CameraLimit, CameraMinAspect),
        SETTING(CameraLimit, CameraMinSize),
        SETTING(Count, NewVersionGiftGoldCount),
        SETTING(Volume, DefaultQuizEffectVolume),
        SETTING(Volume, DefaultButtonVolume),
        SETTING(Volume, DefaultRadioButtonVolume),
        SETTING(Volume, DefaultTutorialVolume),
        SETTING(Volume, DefaultMessageVolume),
        SETTING(Volume, DefaultIncomeVolume),
        SETTING(Volume, DefaultOperationVolume),
        SETTING(Volume, DefaultDailyChanceVolume),
        SETTING(Volume, DefaultCashVolume),
        SETTING(Volume, DefaultUIStatusLevelVolume),
        SETTING(Volume, DefaultUIStatusGoldCountVolume),
        SETTING(Volume, DefaultMiniGameRovelverVolume),
        SETTING(Key, keyContainerName),
        SETTING(InitVector, initVectorBytes),
        SETTING(Key, CipherKey.Player),
        SETTING(Key, CipherKey.PlayerEducation),
        SETTING(Key, CipherKey.PlayerEmployee),
        SETTING(Key, CipherKey.PlayerBusiness),
        SETTING(Key, CipherKey.PlayerAsset),
        SETTING(Text, AdNetwork_Key),
        SETTING(Text, AdNetwork_Key_StoreFreeGold),
        SETTING(Text, AdNetwork_Key_MessageFreeGold),
    };
#undef SETTING
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& fault) {
    throw SettingsError(fmt::format("{}: {}", file.string(), fault));
}

Json Parse(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) Refuse(file, "the settings file cannot be read");
    try {
        return Json::parse(stream);
    } catch (const Json::exception& failure) {
        const std::string_view text = failure.what();
        Refuse(file, fmt::format("not valid JSON: {}", text.substr(text.find("] ") + 2)));
    }
}

// Lays a file over the settings and returns the keys that it gave.
std::set<std::string> Apply(const std::filesystem::path& file, const Readers& readers) {
    const Json root = Parse(file);
    if (!root.is_object()) Refuse(file, "the settings must be one JSON object");

    std::set<std::string> given;
    const auto read = [&](const std::string& key, const Json& value) {
        const auto reader = readers.find(key);
        if (reader == readers.end()) Refuse(file, fmt::format("there is no setting {}", Json(key).dump()));
        try {
            reader->second(value);
        } catch (const std::invalid_argument& expected) {
            Refuse(file, fmt::format("\"{}\" must be {}", key, expected.what()));
        }
        given.insert(key);
    };
    for (const auto& [key, value] : root.items()) {
        if (value.is_object() && !readers.contains(key)) {
            for (const auto& [inner, innerValue] : value.items()) read(key + '.' + inner, innerValue);
        } else {
            read(key, value);
        }
    }
    return given;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& assetFolder, const std::filesystem::path& userFile) {
    Settings settings;
    const Readers readers = ReadersOf(settings);
    const std::filesystem::path packaged = assetFolder / "settings.json";
    const std::set<std::string> given = Apply(packaged, readers);
    for (const auto& [key, reader] : readers) {
        if (!given.contains(key)) Refuse(packaged, fmt::format("\"{}\" is missing", key));
    }
    if (!userFile.empty()) Apply(userFile, readers);
    return settings;
}

SettingsScope::SettingsScope(const Settings& settings) : previous_(std::exchange(current, &settings)) {}

SettingsScope::~SettingsScope() {
    current = previous_;
}

const Settings& CurrentSettings() {
    if (current) return *current;
    static const Settings packaged = Settings::Load(Platform::Env().AssetFolder);
    return packaged;
}

}  // namespace Korvel
