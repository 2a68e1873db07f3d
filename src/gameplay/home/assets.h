// Placeholder.
#pragma once

#include "core/kit/behaviour_base.h"
#include "model/enums.h"

namespace Korvel::GamePlay::Home {

class Assets : public BehaviourBase {
public:
    void ShowAssetChild(AssetType) {}
};

}  // namespace Korvel::GamePlay::Home
