// One saved value: its key and its default.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "kit/prefs_data_base.h"
#include "savestore/stored_text.h"

namespace Korvel::Data {

// A member of the record that keeps it. It holds no value: every access goes to the preference store.
template <class T>
class Property {
public:
    Property(Tavrin::Core::PrefsDataBase* record, std::string key, T defaultValue = {})
        : record_(record), key_(std::move(key)), default_(std::move(defaultValue)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    // The first read stores the default, so that a later change of the default leaves a saved game alone.
    T Get() {
        T value = default_;
        if (!record_->HasCipherKey(key_)) {
            Reset();
        } else if constexpr (std::is_same_v<T, bool>) {
            value = record_->GetCipherBool(key_);
        } else {
            ReadText(record_->GetCipherString(key_), value);
        }
        return value;
    }

    void Set(const T& value) { record_->SetCipherString(key_, ToText(value)); }
    void SetIfGiven(const std::optional<T>& value) {
        if (value) Set(*value);
    }
    void Reset() { Set(default_); }

private:
    Tavrin::Core::PrefsDataBase* record_;
    std::string key_;
    T default_;
};

}  // namespace Korvel::Data
