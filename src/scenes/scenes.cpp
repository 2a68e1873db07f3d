// The game's scenes.
#include "scenes/scenes.h"

#include <functional>
#include <memory>

#include "app/main.h"
#include "platform/environment.h"
#include "scenes/shell.h"
#include "scenes/startup/startup.h"

namespace Korvel::Scenes {
namespace {

// Stays for the life of the game, over every other scene, and shows nothing but the debug text.
Node MainScene(const Main::CataloguePtr& catalogue) {
    const Node root;
    Main& main = Main::AddTo(*root, catalogue);
    constexpr TextStyle debug{.Size = 17, .Color = Colors::Red, .Alignment = Align::End};
    return root.Holds({Text(main.LogTextMesh, debug).Named("Log").Floating().AtTop()});
}

}  // namespace

void RegisterScenes(Engine::Stage& stage) {
    // Loaded once, while the scenes are being registered, and not when the main scene is built.
    // The lambda for that scene copies the shared pointer, so the catalogue outlives this
    // function.
    const auto catalogue =
        std::make_shared<EditorDataObject::EditorDataObjectController>(Platform::Env().AssetFolder / "catalogue");
    const auto add = [&stage](const std::string& name, const std::function<Node()>& build) {
        // The builder is captured by value, since the parameter is gone once add returns.
        // Registering builds nothing: a scene's nodes are made when this lambda is called.
        stage.AddScene(name, [build] { return build().Release(); });
    };
    // This name is a plain literal, not an enum description, and has to match the one given to
    // LoadScene below.
    add("Splash", SplashScene);
    add(EnumHelper::GetEnumDescription(SceneType::Main), [catalogue] { return MainScene(catalogue); });
    add(EnumHelper::GetEnumDescription(SceneType::Loading), LoadingScene);
    add(EnumHelper::GetEnumDescription(SceneType::LaunchCountry), LaunchScene);
    add(EnumHelper::GetEnumDescription(SceneType::GamePlay), GamePlayScene);
    stage.Backdrop = Colors::Midnight;
    stage.LoadScene("Splash");
}

}  // namespace Korvel::Scenes
