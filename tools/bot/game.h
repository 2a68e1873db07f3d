// A new game without screens: the packaged catalogue, the real stores and the facade.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "model/catalogue/editor_data_object_controller.h"
#include "model/facade/data_object_controller.h"
#include "model/korvel_event_controller.h"

namespace Bot {

using Facade = Korvel::DataObject::DataObjectController;

// Lives in the current environment, which needs a clock, random numbers, preferences and an empty data folder.
class Game {
public:
    Game();

    Facade* operator->() const { return facade_.get(); }
    Facade& operator*() const { return *facade_; }

    // Both replace the facade, and throw when the player does not arrive. A country must have been unlocked.
    void TravelTo(int countryId);
    void EnterEvent(const std::filesystem::path& builtEvent);

    Korvel::EditorDataObject::EditorDataObjectController Catalogue;
    Korvel::KorvelEventController Hub;

private:
    void Start();

    std::unique_ptr<Facade> facade_;
};

// The folders that the build has made from assets/events, by name.
std::vector<std::filesystem::path> BuiltEvents();

// What can be bought where the player is and raises the level: items, vehicles and all estates but residences.
std::vector<Korvel::AssetPtr> AssetsOnOffer(const Facade& facade);

// The degrees that a job of either kind asks for.
std::vector<Korvel::EducationPtr> DegreesFor(const Facade& facade, const Korvel::JobPtr& job);

}  // namespace Bot
