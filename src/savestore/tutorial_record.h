// The saved flags of the tutorial.
#pragma once

#include <string_view>

#include "kit/prefs_data_base.h"
#include "model/records/tutorial.h"
#include "model/updates.h"

namespace Korvel::Data {

class Tutorial final : public Tavrin::Core::PrefsDataBase {
public:
    std::string_view PropertyFormatValueName() const override { return "Tutorial"; }
    void ResetData() override;

    // Stores the default of each flag that is missing.
    DataObject::Tutorial Read();
    void Update(const TutorialUpdate& update);
};

}  // namespace Korvel::Data
