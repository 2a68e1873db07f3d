// The packaged settings, current for as long as the object lives and open to change by the test.
#pragma once

#include "kit/settings.h"
#include "platform/environment.h"

namespace Testing {

// Needs a current environment. A test that changes no setting needs none of these.
class TestSettings : public Korvel::Settings {
public:
    TestSettings() : Settings(Load(Platform::Env().AssetFolder)) {}

private:
    Korvel::SettingsScope scope_{*this};
};

}  // namespace Testing
