// The frame: input, first frames, per-frame callbacks, routines, destruction and scene loads.
#include "engine/stage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/failures.h"

namespace Engine {
namespace {

// Runs the frame and holds the tree under one root, for the single stage that may exist at a time.
// Components enter its lists through Enlist when their object first becomes active, and Step then
// serves them in that order. Destroyed objects and requested scenes wait in queues that Step
// empties after the callbacks and routines. Drawing and touches walk the same shown tree after
// LayOut, so they agree on where things are.
Stage* current = nullptr;

// Visits parents before children, which is also the drawing order. A hidden or off-screen child is
// skipped together with its whole subtree.
void VisitShown(Object& object, const Placement& place, const std::function<void(Object&, const Placement&)>& visit) {
    visit(object, place);
    for (const auto& child : object.Children()) {
        if (!child->IsShownSelf()) continue;
        const Placement childPlace = child->PlaceIn(place);
        // The margin spares badges and shadows, which reach a little beyond their boxes.
        constexpr float overhang = 32;
        const bool isOffScreen = childPlace.Bounds().Inflated(overhang).Intersection(childPlace.Clip).IsEmpty();
        if (!isOffScreen) VisitShown(*child, childPlace, visit);
    }
}

}  // namespace

Stage::Stage(Platform::FontMetrics& fonts, Vec2 screenPixels) : fonts_(fonts) {
    if (current) throw std::logic_error("there is a stage already");
    current = this;
    // Set by hand, since MarkActivation never activates an object without a parent. All other
    // activation derives from this.
    root_.isActive_ = true;
    camera_.SetScreen(screenPixels);
}

Stage::~Stage() {
    Platform::Guarded([this] {
        // Done while current is still set, because Destroy and the callbacks it causes ask for the
        // current stage. Destroy only queues, so the list of children is not changed under the
        // loop.
        for (const auto& sceneRoot : root_.Children()) sceneRoot->Destroy();
        FreeDoomed();
    });
    current = nullptr;
}

Stage& Stage::Current() {
    if (!current) throw std::logic_error("there is no stage");
    return *current;
}

void Stage::AddScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

// Only notes the name, and Step opens the scene after the routines. An unknown name throws here,
// at the caller; a later request replaces one still waiting.
void Stage::LoadScene(const std::string& name) {
    if (!builders_.contains(name)) throw std::invalid_argument("there is no scene named " + name);
    nextScene_ = name;
}

void Stage::KeepAcrossLoads(Object& sceneRoot) {
    // Forgetting the root is enough, since OpenScene destroys only what scene_ points at.
    if (scene_.Get() == &sceneRoot) scene_ = nullptr;
}

void Stage::OpenScene(const std::string& name) {
    if (scene_) scene_->Destroy();
    // The old scene's Destroyed callbacks finish before the builder makes the new one.
    FreeDoomed();
    sceneName_ = name;
    std::unique_ptr<Object> scene = builders_.at(name)();
    // Set before AddChild, whose callbacks may already pass this root to KeepAcrossLoads.
    scene_ = scene.get();
    root_.AddChild(std::move(scene));
    // The newest scene goes under the kept roots.
    std::rotate(root_.children_.rbegin(), root_.children_.rbegin() + 1, root_.children_.rend());
}

void Stage::Step() {
    ++frameCount_;
    input_.BeginFrame(camera_);
    RunFirstFrames();
    // By index, since callbacks create components.
    for (std::size_t i = 0; i < framed_.size(); ++i) {
        Component* component = framed_[i].Get();
        // A component created during this loop is reached by it, but waits for its FirstFrame
        // before it gets a Frame.
        if (component && component->isEnabled_ && component->hadFirstFrame_) {
            Platform::Guarded([component] { component->Frame(); });
        }
    }
    RunRoutines();
    // A scene that loads another as it is created is never drawn.
    while (nextScene_) Platform::Guarded([this] { OpenScene(*std::exchange(nextScene_, std::nullopt)); });
    // What appeared in this frame is set up before it is drawn.
    RunFirstFrames();
    FreeDoomed();
}

// Notify calls this once for each component, just before Created, so the lists are in order of
// creation.
void Stage::Enlist(Component& component) {
    created_.emplace_back(component);
    starting_.emplace_back(component);
    if (component.wantsFrames_) framed_.emplace_back(component);
}

void Stage::RunFirstFrames() {
    // By index, since callbacks create components.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        // A disabled component stays in the list and gets its first frame once it is enabled.
        if (!component || !component->isEnabled_) continue;
        // Set before the call, so a FirstFrame that throws is not repeated.
        component->hadFirstFrame_ = true;
        Platform::Guarded([component] { component->FirstFrame(); });
    }
    std::erase_if(starting_, [](const auto& component) { return !component.IsAlive() || component->hadFirstFrame_; });
}

void Stage::RunRoutines() {
    std::vector<Routine> waiting;
    // Takes the list away first, so that routines started by an action gather in a new one. Those
    // still waiting are put back in front of them, which keeps the order.
    for (Routine& routine : std::exchange(routines_, {})) {
        // A routine also ends when its owner's epoch has moved on from the one it was started
        // with.
        if (!routine.owner.IsAlive() || routine.owner->routineEpoch_ != routine.epoch) continue;
        Platform::Guarded([&] {
            // A routine with start frame 5 is first asked in frame 6. One that throws is not put
            // back among the waiting.
            if (routine.startFrame < frameCount_ && routine.isReady()) return routine.action();
            waiting.push_back(std::move(routine));
        });
    }
    routines_.insert(routines_.begin(), std::make_move_iterator(waiting.begin()),
                     std::make_move_iterator(waiting.end()));
}

void Stage::FreeDoomed() {
    if (doomed_.empty()) return;
    // Destroyed callbacks may destroy further objects, which land in the emptied queue and are
    // taken in the next round.
    while (!doomed_.empty()) {
        for (const Handle<Object>& object : std::exchange(doomed_, {})) {
            // Already freed, for instance as part of a subtree earlier in the queue.
            if (!object) continue;
            // Gathered before any callback runs, since the tree must not change during ForEach.
            // Components that never had Created get no Destroyed either.
            std::vector<Component*> components;
            object->ForEach([&](Object& part) {
                for (const auto& component : part.components_) {
                    if (component->isCreated_) components.push_back(component.get());
                }
            });
            for (Component* component : components) Platform::Guarded([component] { component->Destroyed(); });
            auto& siblings = object->parent_->children_;
            // Erasing the owning pointer frees the whole subtree.
            siblings.erase(std::ranges::find(siblings, object.Get(), &std::unique_ptr<Object>::get));
        }
    }
    for (auto* list : {&created_, &framed_}) std::erase_if(*list, [](const auto& component) { return !component; });
}

void Stage::Broadcast(const std::function<void(Component&)>& callback) {
    // Walks a copy, because callbacks may enlist components; those are not called in this round.
    // Each one is checked again at its turn, as an earlier callback may have destroyed it.
    for (const Handle<Component>& component : std::vector(created_)) {
        if (component.IsAlive()) Platform::Guarded([&] { callback(*component); });
    }
}

void Stage::SetPaused(bool isPaused) {
    if (isPaused_ == isPaused || hasQuit_) return;
    isPaused_ = isPaused;
    needsDraw_ = true;
    if (isPaused && input_.Touch()) input_.Push({.Type = Platform::InputEvent::Kind::PointerCancel});
    Broadcast([isPaused](Component& component) { component.Paused(isPaused); });
}

void Stage::Quit() {
    // The flag is set before the broadcast, so a Quitting callback that calls Quit again starts no
    // second round.
    if (!std::exchange(hasQuit_, true)) Broadcast(&Component::Quitting);
}

void Stage::Resize(Vec2 screenPixels) {
    // A size such as 0 by 0 is ignored and the camera keeps its last screen.
    if (screenPixels.x >= 1 && screenPixels.y >= 1) camera_.SetScreen(screenPixels);
    needsDraw_ = true;
}

void Stage::FitCamera(float minAspect, float narrowSize) {
    camera_.Fit(minAspect, narrowSize);
    needsDraw_ = true;
}

Placement Stage::LayOut() {
    const Vec2 size = camera_.Column();
    const Rect column{0, 0, size.x, size.y};
    root_.box_.Arrange(column);
    // The placement of the root, from which PlaceIn derives all others; its clip is the whole
    // column.
    return {.Centre = column.Centre(), .Size = size, .Clip = column};
}

void Stage::ForEachShown(const std::function<void(Object&, const Placement&)>& visit) {
    VisitShown(root_, LayOut(), visit);
}

void Stage::Draw(Platform::Canvas& canvas) {
    canvas.SetClip(std::nullopt);
    canvas.Clear(Backdrop);
    std::optional<Rect> clip;
    ForEachShown([&](Object& object, const Placement& place) {
        // Skips only this object's own visuals; the walk still goes on to its children.
        if (object.Visuals().empty() || place.Opacity <= 0 || place.Clip.IsEmpty()) return;
        // The first object always differs from the empty clip; after that the canvas is told only
        // of changes, so a visual must leave the clip as it found it.
        if (std::exchange(clip, place.Clip) != place.Clip) canvas.SetClip(camera_.DesignToScreen(place.Clip));
        for (Visual* visual : object.Visuals()) Platform::Guarded([&] { visual->Draw({canvas, camera_, place}); });
    });
    needsDraw_ = false;
}

std::vector<Handle<TouchArea>> Stage::TouchAreasAt(Vec2 point) {
    std::vector<Handle<TouchArea>> areas;
    ForEachShown([&](Object& object, const Placement& place) {
        if (!place.VisibleBounds().Contains(point)) return;
        if (auto* area = object.Get<TouchArea>()) areas.emplace_back(area);
    });
    // The walk meets the topmost area last, so reversing puts it first.
    std::ranges::reverse(areas);
    return areas;
}

std::vector<std::string> Stage::LayoutFaults() {
    std::vector<std::string> faults;
    ForEachShown([&](Object& object, const Placement&) {
        if (object.Box().Overflows()) faults.push_back(object.Path());
    });
    return faults;
}

}  // namespace Engine
