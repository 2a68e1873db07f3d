// Reads and writes the tutorial's flags.
#include "savestore/tutorial_record.h"

#include <algorithm>
#include <optional>
#include <string>

#include "model/tutorial_flags.h"
#include "savestore/stored_text.h"

namespace Korvel::Data {
namespace {

using Flags = DataObject::Tutorial;

// Ties a flag's saved key to its fields in the record and in an update, so that reset, read and
// update can all run over one list.
struct Flag {
    std::string_view Name;
    bool Flags::*Field;
    std::optional<bool> TutorialUpdate::*Given;

    // The flag's name in an update, which begins with "is", with a capital letter.
    std::string Key() const { return "I" + std::string(Name.substr(1)); }
};

constexpr Flag AllFlags[] = {
#define KORVEL_FLAG(name, Field) {#name, &Flags::Field, &TutorialUpdate::name},
    KORVEL_TUTORIAL_FLAGS(KORVEL_FLAG)
#undef KORVEL_FLAG
};

constexpr Flags::Flag KeptByReset[] = {
    &Flags::IsEnable,
    &Flags::IsDisplayEmployeePreRequestLevel,
    &Flags::IsDisplayPlayerResidencePreRequestCertificates,
    &Flags::IsDisplayRichestPlayer,
    &Flags::IsDisplaySelectPersonalItemInAssetType,
    &Flags::IsDisplaySelectFirstPersonalItem,
    &Flags::IsDisplayAdventureDetail,
    &Flags::IsDisplayPaperKorvel,
    &Flags::IsDisplayGoodGrade,
    &Flags::IsDisplayCharities,
    &Flags::IsDisplayCharityDetail,
    &Flags::IsDisplayMiniGame,
    &Flags::IsDisplayNewVersion,
};

}  // namespace

void Tutorial::ResetData() {
    for (const Flag& flag : AllFlags) {
        // Flags on the kept list are not touched at all, so one that has no key still has none
        // afterwards.
        if (std::ranges::count(KeptByReset, flag.Field) == 0) SetCipherBool(flag.Key(), false);
    }
}

DataObject::Tutorial Tutorial::Read() {
    Flags flags;
    // Set before the loop, so that it counts only when no value is stored; a saved 0 still turns
    // the flag off.
    flags.IsEnable = true;
    for (const Flag& flag : AllFlags) {
        const std::string key = flag.Key();
        if (HasCipherKey(key)) {
            ReadText(GetCipherString(key), flags.*flag.Field);
        } else {
            SetCipherBool(key, flags.*flag.Field);
        }
    }
    return flags;
}

void Tutorial::Update(const TutorialUpdate& update) {
    for (const Flag& flag : AllFlags) {
        // Tests whether the flag was given, not whether it is true: a given false is stored, and
        // an absent flag keeps its saved value.
        if (const auto& value = update.*flag.Given) SetCipherBool(flag.Key(), *value);
    }
}

}  // namespace Korvel::Data
