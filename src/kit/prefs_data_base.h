// The base of every record in the preference store, where no key and no value is kept in clear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tavrin::Core {

class PrefsDataBase {
public:
    virtual ~PrefsDataBase() = default;

    virtual std::string_view PropertyFormatKeyName() const { return "{0}_{1}"; }
    // The owner word that stands before each of the record's key names.
    virtual std::string_view PropertyFormatValueName() const = 0;
    virtual void ResetData() = 0;

    // The key as it is before enciphering.
    std::string GetPlayerPrefsPropertyName(std::string_view property) const;
    // Whether an earlier build, which enciphered nothing, has left its data.
    bool HasOldVersion() const;

    bool HasCipherKey(const std::string& key) const;
    void DeleteCipherKey(const std::string& key);

    // A missing key gives the empty text. So does a damaged value, which is reported and left as it is.
    std::string GetCipherString(const std::string& key) const;
    void SetCipherString(const std::string& key, std::string_view value);

    // Unreadable text gives -1.
    std::int32_t GetCipherInt(const std::string& key) const;
    void SetCipherInt(const std::string& key, std::int32_t value);
    std::int64_t GetCipherLong(const std::string& key) const;
    void SetCipherLong(const std::string& key, std::int64_t value);
    // True for any integer but 0.
    bool GetCipherBool(const std::string& key) const;
    void SetCipherBool(const std::string& key, bool value);

protected:
    PrefsDataBase();

private:
    // The cipher's last work for one key. The store is still asked each time, so no reader sees an old value.
    struct Entry {
        std::string StoredKey;
        std::string StoredValue;
        std::string Value;
    };

    Entry& EntryOf(const std::string& key) const;

    std::string keyContainerName_;
    mutable std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Tavrin::Core
