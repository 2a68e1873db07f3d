// A saved game over the fixture catalogue, with a view of its keys and values in clear.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "kit/settings.h"
#include "kit/string_cipher.h"
#include "savestore/data_controller.h"
#include "support/catalogue.h"
#include "support/test_environment.h"

namespace Korvel::Data {

class SaveStoreTest : public testing::Test, public Testing::TestEnvironment {
protected:
    using Texts = std::map<std::string, std::string>;

    static constexpr int Turkey = 2;
    // The clock's first moment and a day later, as they are stored.
    static constexpr const char* StartText = "5250398882427387904";
    static constexpr const char* LaterText = "5250399746427387904";

    void TearDown() override { EXPECT_THAT(TakeFailures(), testing::IsEmpty()); }

    void Restart() {
        ReopenPreferences();
        store = std::make_unique<DataController>(*catalogue);
    }

    static std::string Encrypt(const std::string& text) {
        return Tavrin::Core::StringCipher::Encrypt(text, CurrentSettings().keyContainerName);
    }

    // The saved values whose keys begin with the prefix, under the rest of their keys.
    Texts Saved(const std::string& prefix = "") {
        const auto decrypt = [](const std::string& text) {
            return Tavrin::Core::StringCipher::Decrypt(text, CurrentSettings().keyContainerName);
        };
        Texts texts;
        for (const auto& [storedKey, value] : Preferences().All()) {
            const std::string key = decrypt(storedKey);
            if (key.starts_with(prefix)) texts[key.substr(prefix.size())] = decrypt(value);
        }
        return texts;
    }

    void Put(const std::string& prefix, const Texts& texts) {
        for (const auto& [key, value] : texts) Preferences().Set(Encrypt(prefix + key), Encrypt(value));
    }

    const Platform::DateTime start = Clock.UtcNow();
    const Platform::DateTime later = start.AddSeconds(86'400);
    std::unique_ptr<Catalogue> catalogue = Testing::LoadFixtureCatalogue();
    std::unique_ptr<DataController> store = std::make_unique<DataController>(*catalogue);
};

}  // namespace Korvel::Data
