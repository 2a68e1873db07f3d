// What the rows of the game's lists are filled from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "model/records/data_object.h"
#include "model/records/event.h"
#include "platform/geometry.h"

namespace Korvel::DataObject {

// A row of the general list. Its texts are already shaped for display.
struct DataListViewItem : DataObjectBase {
    // The record behind the row, handed back when the row is picked.
    DataObjectPtr Source;
    int Id = 0;
    std::string StringID;
    int RowNumber = 0;
    std::string Title;
    std::string Description;
    std::string Value;
    // A picture name.
    std::string IconSprite;
    // Absent leaves the row's own colour.
    std::optional<Platform::Color> BackgroundColor;
    bool IsSelected = false;
    bool IsInOperation = false;
    // The share of the level that buying the thing would fill.
    int LevelPercent = 0;
    bool IsLevelPercentLocked = false;
};

// A picked record, with the row view that showed it when there is one.
struct DataListViewItemSelected : DataObjectBase {
    Engine::Handle<Engine::Tracked> DataListViewItem;
    DataObjectPtr Source;
};

// An achievement at its current level, which is the Source.
struct AchievementDataListViewItem : DataObjectBase {
    DataObjectPtr Source;
    int Id = 0;
    int RowNumber = 0;
    std::string Title;
    std::string Description;
    std::string Picture;
    int Level = 0;
    int GoldCount = 0;
    bool IsDone = false;
};

struct CharityListViewItem : DataObjectBase {
    CharityPtr CharityDataObject;
};

struct CountryListViewItem : DataObjectBase {
    CountryPtr CountryDataObject;
};

struct EventListViewItem : DataObjectBase {
    EventPtr EventDataObject;
    std::vector<EventPlayerWinner> WinnerPlayers;
};

}  // namespace Korvel::DataObject
