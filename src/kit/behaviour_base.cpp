// Messages to all scene scripts.
#include "kit/behaviour_base.h"

#include <vector>

#include "engine/stage.h"

namespace Tavrin::Core {

// Gathers the active scripts of the object tree first and calls them afterwards, so that a message
// which creates or destroys objects does not disturb the walk.
void MessagehHelper::SendMessageToAllSceneObjects(const std::function<void(BehaviourBase&)>& message) {
    std::vector<Engine::Handle<BehaviourBase>> scripts;
    Engine::Stage::Current().Root().ForEach([&](Engine::Object& object) {
        for (const auto& component : object.Components()) {
            // The cast gives null for components that are not scripts, such as
            // SortingLayerExposed.
            if (component->IsActive()) scripts.emplace_back(dynamic_cast<BehaviourBase*>(component.get()));
        }
    });
    for (const auto& script : scripts) {
        if (script.IsAlive()) message(*script);
    }
}

}  // namespace Tavrin::Core
