// The small catalogue in tests/fixtures/catalogue, which does not change when the game's content does.
#pragma once

#include <memory>

#include "model/catalogue/editor_data_object_controller.h"
#include "support/test_environment.h"

namespace Testing {

// Records compute with its tuning values for as long as it lives. A test may change those.
inline std::unique_ptr<Korvel::EditorDataObject::EditorDataObjectController> LoadFixtureCatalogue() {
    return std::make_unique<Korvel::EditorDataObject::EditorDataObjectController>(Fixture("catalogue"));
}

}  // namespace Testing
