// The game's scenes.
#include "scenes/scenes.h"

#include "core/app/main.h"
#include "core/app/splash_controller.h"
#include "core/kit/resources.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

// Placeholder for the loading and launch roads.
class StraightIn final : public BehaviourBase {
    void FirstFrame() override {
        const auto registry = Resources::Korvel::KorvelSQLiteDBPath();
        const auto packaged = Platform::Env().AssetFolder / "error_log";
        if (!Platform::FileExists(registry)) Platform::WriteFile(registry, Platform::ReadFile(packaged));
        if (Main::Instance->LoadAndInitData()) Main::LoadScene(SceneType::GamePlay);
    }
};

Node LoadingScene() {
    const Node root = SceneRoot(Colors::Night);
    root.Add<StraightIn>();
    return root;
}

Node SplashScene() {
    const Node root = SceneRoot(Colors::Night);
    root.Add<SplashController>();
    return root;
}

// Stays for the life of the game, over every other scene, and shows nothing but the debug text.
Node MainScene() {
    const Node root;
    Main& main = Main::AddTo(*root);
    constexpr TextStyle debug{.Size = 17, .Color = Colors::Red, .Alignment = Align::End};
    return root.Holds({Text(main.LogTextMesh, debug).Named("Log").Floating().AtTop()});
}

}  // namespace

void RegisterScenes(Engine::Stage& stage) {
    const auto add = [&stage](const std::string& name, Node (*build)()) {
        stage.AddScene(name, [build] { return build().Release(); });
    };
    add("Splash", SplashScene);
    add(EnumHelper::GetEnumDescription(SceneType::Main), MainScene);
    add(EnumHelper::GetEnumDescription(SceneType::Loading), LoadingScene);
    add(EnumHelper::GetEnumDescription(SceneType::LaunchCountry), LoadingScene);
    add(EnumHelper::GetEnumDescription(SceneType::GamePlay), GamePlayScene);
    stage.Backdrop = Colors::Midnight;
    stage.LoadScene("Splash");
}

}  // namespace Korvel::Scenes
