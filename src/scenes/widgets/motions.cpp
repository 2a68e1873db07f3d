// The clips of the shared animations.
#include "scenes/widgets/motions.h"

#include <algorithm>

#include "scenes/widgets/theme.h"

namespace Korvel::Scenes {

using Engine::Animator;

// The factor 4t(1 - t) is 0 at both ends and 1 halfway, so a swell of 0.3 peaks at scale 1.3 and
// ends back at 1.
Node Pulsing(const Node& node, Handle<Animator>& field, float swell) {
    field = node.Add<Animator>();
    field->Clips["Play"] = {0.5f, [swell](Animator& animator, float t) {
                                const float scale = 1 + swell * 4 * t * (1 - t);
                                animator.GetObject().SetScale({scale, scale});
                            }};
    return node;
}

// The smaller of t and 1 - t, times `seconds`, is the time to the nearer end, so each fade lasts
// EaseSeconds whatever the clip's length. A clip shorter than two fades never becomes fully
// opaque. At t = 1 the object is deactivated.
Animator::Clip Appearance(const Handle<Engine::Object>& object, float seconds) {
    return {seconds, [object, seconds](Animator&, float t) {
                object->SetActive(t < 1);
                object->SetOpacity(std::min(1.0f, std::min(t, 1 - t) * seconds / Metrics::EaseSeconds));
            }};
}

}  // namespace Korvel::Scenes
