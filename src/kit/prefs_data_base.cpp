// Reads and writes enciphered preferences.
#include "kit/prefs_data_base.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "kit/convertor.h"
#include "kit/settings.h"
#include "kit/string_cipher.h"
#include "platform/environment.h"
#include "platform/failures.h"
#include "platform/preferences.h"

namespace Tavrin::Core {
namespace {

Platform::Preferences& Store() {
    return *Platform::Env().Preferences;
}

}  // namespace

PrefsDataBase::PrefsDataBase() : keyContainerName_(Korvel::CurrentSettings().keyContainerName) {}

std::string PrefsDataBase::GetPlayerPrefsPropertyName(std::string_view property) const {
    return fmt::format(fmt::runtime(PropertyFormatKeyName()), PropertyFormatValueName(), property);
}

bool PrefsDataBase::HasOldVersion() const {
    return Store().HasKey(GetPlayerPrefsPropertyName("PlayCount"));
}

bool PrefsDataBase::HasCipherKey(const std::string& key) const {
    return Store().HasKey(EntryOf(key).StoredKey);
}

void PrefsDataBase::DeleteCipherKey(const std::string& key) {
    Store().Delete(EntryOf(key).StoredKey);
}

std::string PrefsDataBase::GetCipherString(const std::string& key) const {
    Entry& entry = EntryOf(key);
    std::string stored = Store().Get(entry.StoredKey);
    if (stored == entry.StoredValue) return entry.Value;

    entry.StoredValue = std::move(stored);
    entry.Value.clear();
    try {
        if (!entry.StoredValue.empty()) entry.Value = StringCipher::Decrypt(entry.StoredValue, keyContainerName_);
    } catch (const std::runtime_error& failure) {
        Platform::ReportFailure(
            fmt::format("The saved value {} cannot be read: {}", GetPlayerPrefsPropertyName(key), failure.what()));
    }
    return entry.Value;
}

void PrefsDataBase::SetCipherString(const std::string& key, std::string_view value) {
    Entry& entry = EntryOf(key);
    entry.StoredValue = StringCipher::Encrypt(value, keyContainerName_);
    entry.Value = value;
    Store().Set(entry.StoredKey, entry.StoredValue);
}

std::int32_t PrefsDataBase::GetCipherInt(const std::string& key) const {
    return Convertor::ToInt(GetCipherString(key));
}

void PrefsDataBase::SetCipherInt(const std::string& key, std::int32_t value) {
    SetCipherLong(key, value);
}

std::int64_t PrefsDataBase::GetCipherLong(const std::string& key) const {
    return Convertor::ToLong(GetCipherString(key));
}

void PrefsDataBase::SetCipherLong(const std::string& key, std::int64_t value) {
    SetCipherString(key, std::to_string(value));
}

bool PrefsDataBase::GetCipherBool(const std::string& key) const {
    return Convertor::ToIntNullable(GetCipherString(key)).value_or(0) != 0;
}

void PrefsDataBase::SetCipherBool(const std::string& key, bool value) {
    SetCipherInt(key, Convertor::BoolianToInt(value));
}

PrefsDataBase::Entry& PrefsDataBase::EntryOf(const std::string& key) const {
    Entry& entry = entries_[key];
    if (entry.StoredKey.empty()) {
        entry.StoredKey = StringCipher::Encrypt(GetPlayerPrefsPropertyName(key), keyContainerName_);
    }
    return entry;
}

}  // namespace Tavrin::Core
