// Runs the scenes: loads them by name, steps their components, answers point queries and draws.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/input_state.h"
#include "engine/object.h"
#include "engine/touch.h"
#include "platform/canvas.h"

namespace Engine {

// There is one stage at a time.
class Stage {
public:
    // Builds a scene's tree. It becomes active, as a whole, once it is returned.
    using SceneBuilder = std::function<std::unique_ptr<Object>()>;

    Stage(Platform::FontMetrics& fonts, Vec2 screenPixels);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& Current();

    void AddScene(const std::string& name, SceneBuilder builder);
    // Replaces the open scene when the frame ends. Throws for an unknown name.
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName_; }
    // Lets a scene's root survive later loads. It is drawn over the scenes that follow.
    void KeepAcrossLoads(Object& sceneRoot);
    // Holds the open scene and the kept roots.
    Object& Root() { return root_; }

    void PushInput(Platform::InputEvent event) { input_.Push(std::move(event)); }
    InputState& Input() { return input_; }
    // Runs one frame of logic.
    void Step();
    // Seconds of logic since the start; they stand still during a pause.
    double Time() const { return static_cast<double>(frameCount_) / FramesPerSecond; }
    std::int64_t FrameCount() const { return frameCount_; }

    void SetPaused(bool isPaused);
    bool IsPaused() const { return isPaused_; }
    // The game asks; whoever runs the stage then calls Quit, which tells the components once.
    void RequestQuit() { isQuitRequested_ = true; }
    bool IsQuitRequested() const { return isQuitRequested_; }
    void Quit();

    // The colour beside the column in a wide window.
    Color Backdrop = Color::Hex(0x000000);
    void Resize(Vec2 screenPixels);
    void FitCamera(float minAspect, float narrowSize);
    const Camera& GetCamera() const { return camera_; }
    Platform::FontMetrics& Fonts() const { return fonts_; }
    // Whether anything visible has changed since the last Draw.
    bool NeedsDraw() const { return needsDraw_; }
    void Draw(Platform::Canvas& canvas);

    // Visits what is on the screen in drawing order.
    void ForEachShown(const std::function<void(Object&, const Placement&)>& visit);
    // The touch areas under a point in design pixels, the topmost first.
    std::vector<Handle<TouchArea>> TouchAreasAt(Vec2 point);
    // The paths of shown objects whose children do not have room.
    std::vector<std::string> LayoutFaults();

private:
    friend class Component;
    friend class Object;

    struct Routine {
        Handle<Component> owner;
        int epoch = 0;
        std::int64_t startFrame = 0;
        std::function<bool()> isReady;
        std::function<void()> action;
    };

    Placement LayOut();
    void Enlist(Component& component);
    void Broadcast(const std::function<void(Component&)>& callback);
    void RunFirstFrames();
    void RunRoutines();
    void FreeDoomed();
    void OpenScene(const std::string& name);

    Platform::FontMetrics& fonts_;
    Camera camera_;
    InputState input_;
    std::map<std::string, SceneBuilder> builders_;
    std::string sceneName_;
    std::optional<std::string> nextScene_;
    Handle<Object> scene_;

    // All in the order of creation.
    std::vector<Handle<Component>> created_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> framed_;
    std::vector<Routine> routines_;
    std::vector<Handle<Object>> doomed_;

    std::int64_t frameCount_ = 0;
    bool needsDraw_ = true;
    bool isPaused_ = false;
    bool isQuitRequested_ = false;
    bool hasQuit_ = false;
    Object root_;
};

}  // namespace Engine
