// The script of the first scene.
#pragma once

#include "kit/behaviour_base.h"

namespace Korvel {

class SplashController final : public BehaviourBase {
public:
    void Init() override;
    void FirstFrame() override;
};

}  // namespace Korvel
