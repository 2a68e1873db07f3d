// What a player can see and tap on the current stage.
#include "driver/screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/stage.h"
#include "engine/text_mesh.h"
#include "kit/touch_controller.h"

namespace Korvel::Drive {
namespace {

// Collects the texts that can really be seen, for `Targets` and `Texts` alike. The pointers belong
// to the stage's objects, so use them before another frame runs.
std::vector<Engine::TextMesh*> ShownMeshes() {
    std::vector<Engine::TextMesh*> meshes;
    Engine::Stage::Current().ForEachShown([&](Engine::Object& object, const Engine::Placement& place) {
        // Skips what is fully transparent or has no visible part left.
        if (place.Opacity <= 0 || place.VisibleBounds().IsEmpty()) return;
        for (Engine::Visual* visual : object.Visuals()) {
            // Gives null for visuals of other kinds.
            auto* mesh = dynamic_cast<Engine::TextMesh*>(visual);
            if (mesh && !mesh->Text().empty()) meshes.push_back(mesh);
        }
    });
    return meshes;
}

// The stage lays out in design units, while the driver takes real pixels. After this conversion a
// position can be tapped as it is.
Platform::Rect OnScreen(const Platform::Rect& design) {
    return Engine::Stage::Current().GetCamera().DesignToScreen(design);
}

// Starts each path on a line of its own. An empty list gives " none", so the message still reads
// as a sentence.
std::string Listed(const std::vector<Target>& targets) {
    std::string list;
    for (const Target& target : targets) list += "\n  " + target.Path;
    return list.empty() ? " none" : list;
}

}  // namespace

std::vector<Target> Targets() {
    // Without a touch controller nothing can be tapped, which is an empty answer and no error.
    if (!TouchController::Instance.IsAlive()) return {};
    // Gathered once, before the loop, and not again for each area.
    const auto meshes = ShownMeshes();
    std::vector<Target> targets;
    for (const auto& area : TouchController::Instance->Targets()) {
        Engine::Object& object = area->GetObject();
        std::string text;
        for (const Engine::TextMesh* mesh : meshes) {
            // Joins all texts inside the area with blanks: "Buy" and "500" become "Buy 500". Where
            // areas are nested, a text counts for the outer one too.
            if (mesh->GetObject().IsWithin(object)) text += (text.empty() ? "" : " ") + mesh->Text();
        }
        targets.push_back({object.Path(), OnScreen(object.Place().VisibleBounds()), text});
    }
    return targets;
}

std::vector<ShownText> Texts() {
    std::vector<ShownText> texts;
    for (Engine::TextMesh* mesh : ShownMeshes()) {
        // The bounds are those of the drawn letters, not of the object that holds them.
        texts.push_back({mesh->GetObject().Path(), OnScreen(mesh->InkBounds()), mesh->Text(), mesh->Fits()});
    }
    return texts;
}

bool PathEndsWith(std::string_view path, std::string_view ending) {
    // The ending must begin at a whole name: "Buy" matches "Home/Buy", where the character at 8 -
    // 3 - 1 = 4 is the slash, but not "Home/ReBuy". The index cannot go below zero, because an
    // ending as long as the path has already matched as equal.
    return path == ending || (path.ends_with(ending) && path[path.size() - ending.size() - 1] == '/');
}

std::optional<Target> FindTarget(std::string_view path) {
    std::vector<Target> found = Targets();
    // A full match wins before endings are compared. Otherwise "Menu/Buy" could not be reached
    // while "Home/Menu/Buy" is there as well.
    if (const auto exact = std::ranges::find(found, path, &Target::Path); exact != found.end()) return *exact;
    std::erase_if(found, [path](const Target& target) { return !PathEndsWith(target.Path, path); });
    // Refuses to pick one of several, and lists them so that the caller can give a longer ending.
    if (found.size() > 1) throw std::runtime_error(fmt::format("several targets end in {}:{}", path, Listed(found)));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

Target RequireTarget(std::string_view path) {
    if (const auto target = FindTarget(path)) return *target;
    // Lists everything that can be tapped at this moment, so the caller can correct the path from
    // the message alone.
    throw std::runtime_error(fmt::format("{} cannot be tapped now; the targets are:{}", path, Listed(Targets())));
}

}  // namespace Korvel::Drive
