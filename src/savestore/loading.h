// What the loading scene remembers between starts.
#pragma once

#include <string_view>

#include "kit/prefs_data_base.h"
#include "kit/resources.h"
#include "savestore/property.h"

namespace Korvel::Data {

class Loading final : public Tavrin::Core::PrefsDataBase {
public:
    std::string_view PropertyFormatValueName() const override { return Resources::Korvel::AppCode; }
    void ResetData() override { isKorvelSQLiteDBSaved_.Reset(); }

    // Whether the packaged events registry has been copied to the data folder.
    bool IsKorvelSQLiteDBSaved() { return isKorvelSQLiteDBSaved_.Get(); }
    void SetIsKorvelSQLiteDBSaved(bool value) { isKorvelSQLiteDBSaved_.Set(value); }

private:
    Property<bool> isKorvelSQLiteDBSaved_{this, "IsKorvelSQLiteDBSaved"};
};

}  // namespace Korvel::Data
