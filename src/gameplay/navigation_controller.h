// The navigation bar. It follows every change of view, though each view hides it for a header of its own.
#pragma once

#include "engine/text_mesh.h"
#include "model/enums/views.h"
#include "ui/button.h"

namespace Korvel::GamePlay::Navigation {

class NavigationController final : public BehaviourBase {
public:
    Handle<Engine::TextMesh> TitleTextMesh;
    ButtonHandle BackButtonObject;

    void Init() override;
    void Fill(ViewType viewType);
};

}  // namespace Korvel::GamePlay::Navigation
