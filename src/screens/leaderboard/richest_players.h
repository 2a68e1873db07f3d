// The leaderboard: the richest players of the game or of the event, and those around the player.
#pragma once

#include <map>
#include <string>

#include "model/enums/services.h"
#include "model/records/server.h"
#include "online/web/json_records.h"
#include "ui/button.h"
#include "ui/data_list_view.h"
#include "ui/tab.h"

namespace Korvel::GamePlay {

class RichestPlayers final : public BehaviourBase {
public:
    struct Board {
        Handle<DataListView> DataListViewObject;
        ButtonHandle RefreshButtonObject;
        Handle<Engine::Object> EmptyObject;
    };

    // The index of each tab is its TopPlayerType.
    Handle<Tab> TabObject;
    std::map<TopPlayerType, Board> Boards;
    Handle<Engine::Object> LoadingObject;
    Engine::Color MyRecordBackgroundColor;

    void Init() override;

private:
    using Reply = JSONDataObject::TopPlayer;

    // The boards say that they were not received only once no message says it.
    void Frame() override;

    void SelectTabItem(TopPlayerType type);
    void CallGetTopPlayerByType();
    void GetTopPlayerByTypeResult(TopPlayerType asked, const DataObject::ServerError& outcome, const Reply& reply);
    void Fill(TopPlayerType type, const Reply& reply);
    void ResultError(const std::string& message);

    TopPlayerType selectedTopPlayerType_ = TopPlayerType::PlayerPosition;
    bool isAsking_ = false;
    bool isFailed_ = false;
};

}  // namespace Korvel::GamePlay
