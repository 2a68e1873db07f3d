// Placeholder.
#pragma once

#include "core/kit/behaviour_base.h"
#include "model/enums.h"

namespace Korvel::GamePlay {

class Tasks : public BehaviourBase {
public:
    void RefreshIncomeTasks() {}
    void RefreshOperationTasks() {}
    void StartEmployeeIncomeProgress() {}
    void StartEmployeeOperationProgress() {}
    void ShowIncomeTab() {}
    void ShowOperationTab() {}
};

}  // namespace Korvel::GamePlay
