// Sends the player's score and shows the server's answer.
#include "screens/leaderboard/richest_players.h"

#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "kit/version.h"
#include "online/web/server_controller.h"
#include "screens/leaderboard/ranking.h"
#include "ui/foreign_name.h"

namespace Korvel::GamePlay {
namespace {

// Asks the server for the board of the chosen tab, sending the player's current score along, and
// fills that board's list from the reply. SelectTabItem starts a request unless one is under way,
// and GetTopPlayerByTypeResult then asks again if the tab has changed meanwhile. An id that comes
// with a reply is stored before the rows are built, and is used to find the player's own row and
// to sign later requests. Failures end in ResultError, whose flag Frame turns into a note on the
// boards.
constexpr int RecordCount = 10;
// Android's number, the only platform that the service knows.
constexpr int PlatformNumber = 11;

// The player has an id of their own on each event's board.
const std::string& OwnId() {
    return Game().IsInEvent() ? Game().Player.Event->PlayerId : Game().Player.PlayerId;
}

void AdoptId(const std::string& playerId) {
    if (playerId.empty() || playerId == OwnId()) return;
    // Outside an event a differing id from the server replaces the stored one. On an event's board
    // an id is taken only while the player has none there.
    if (!Game().IsInEvent()) {
        Game().UpdatePlayer({.playerId = playerId});
    } else if (OwnId().empty()) {
        Game().UpdatePlayerEvent(Game().EventId(), {.playerId = playerId});
    }
}

DataObject::GetTopPlayerByTypeData Request(TopPlayerType type) {
    const DataObject::Player& player = Game().Player;
    return {.topPlayerType = type,
            .playerId = OwnId(),
            .name = player.Nickname,
            .avatarId = player.AvatarId,
            .totalAssetsPrice = player.TotalAssetsPrice(),
            .goodGradeCount = player.GoodGradeCount,
            .phoneNumber = player.PhoneNumber,
            .email = player.Email,
            .recordCount = RecordCount,
            .platformType = PlatformNumber,
            .bundleVersion = AppVersion(),
            .marketType = static_cast<int>(Main::Instance->MarketType)};
}

// Identity and contact details are the player's usual ones, while the assets and grades are those
// earned in the event.
DataObject::GetEventTopPlayerByTypeData EventRequest(TopPlayerType type) {
    const DataObject::Player& player = Game().Player;
    return {.EventId = Game().EventId(),
            .TopPlayerType = type,
            .EventPlayerId = OwnId(),
            .Name = player.Nickname,
            .AvatarId = player.AvatarId,
            .TotalAssetsPrice = Game().GetEventTotalAssetsPrice(),
            .GoodGradeCount = Game().GetEventGoodGradeCount(),
            .PhoneNumber = player.PhoneNumber,
            .Email = player.Email,
            .RecordCount = RecordCount};
}

// The player's row as known locally, for AroundPlayer to add when the reply leaves it out. The
// rank is the one that the server gave.
JSONDataObject::TopPlayerItem OwnRow(int rank) {
    const DataObject::Player& player = Game().Player;
    return {.playerID = OwnId(),
            .name = player.Nickname,
            .avatarID = player.AvatarId,
            .rank = rank,
            .totalAssetsPrice = player.TotalAssetsPrice(),
            .goodGradeCount = player.GoodGradeCount};
}

// A player record knows the default for an avatar that this build lacks.
std::string AvatarSprite(int avatarId) {
    DataObject::Player stranger;
    stranger.AvatarId = avatarId;
    return stranger.AvatarSprite();
}

}  // namespace

void RichestPlayers::Init() {
    // The tab's index is cast straight to the type, so the tabs must stand in the order of the
    // TopPlayerType values.
    TabObject->OnChangeTabItem.Subscribe(this, [this](int index) { SelectTabItem(static_cast<TopPlayerType>(index)); });
    for (const auto& [type, board] : Boards) {
        board.RefreshButtonObject->OnAction.Subscribe(this, [this, shown = type] { SelectTabItem(shown); });
    }
}

void RichestPlayers::Frame() {
    // Worked out on each frame, so the note appears once the error message has been closed and not
    // behind it.
    const bool isNoted = isFailed_ && !Views().IsInShowMessage();
    for (const auto& [type, board] : Boards) board.EmptyObject->SetActive(isNoted);
}

void RichestPlayers::SelectTabItem(TopPlayerType type) {
    selectedTopPlayerType_ = type;
    isFailed_ = false;
    LoadingObject->SetActive(true);
    for (const auto& [other, board] : Boards) {
        board.EmptyObject->SetActive(false);
        board.DataListViewObject->GetObject().SetActive(false);
    }
    // One request at a time: two that both lacked an id would put the player on the board twice.
    if (!isAsking_) CallGetTopPlayerByType();
}

void RichestPlayers::CallGetTopPlayerByType() {
    // Bound into the callback, because the player may have picked another tab by the time the
    // answer comes.
    const TopPlayerType type = selectedTopPlayerType_;
    const auto callback = std::bind_front(&RichestPlayers::GetTopPlayerByTypeResult, this, type);
    Server::ServerController& server = *Server::ServerController::Instance;
    if (!Game().IsInEvent()) {
        server.GetTopPlayerByType(this, Request(type), callback);
    } else if (!Game().Player.Event->IsDisable) {
        server.GetEventTopPlayerByType(this, EventRequest(type), callback);
    } else {
        // A disabled event sends no request. Returning here leaves isAsking_ false, so that the
        // next tab or refresh is not held up waiting for an answer.
        return ResultError({});
    }
    isAsking_ = true;
}

void RichestPlayers::GetTopPlayerByTypeResult(TopPlayerType asked, const DataObject::ServerError& outcome,
                                              const Reply& reply) {
    // Cleared before the error check, or a single failure would block all later requests.
    isAsking_ = false;
    if (outcome.HasError) return ResultError(outcome.Message);
    // Goes on showing while the answer is for a tab that the player has left, since another
    // request follows below.
    LoadingObject->SetActive(asked != selectedTopPlayerType_);
    // Comes before Fill, which finds the player's row by this id, and before the next request,
    // which sends it.
    AdoptId(reply.playerID);
    // A reply without rows is no failure: the list just stays hidden, as SelectTabItem left it.
    if (!reply.players.empty()) Fill(asked, reply);
    // If the player moves from one tab to a second and then a third during a request, only the
    // third is asked for next.
    if (asked != selectedTopPlayerType_) CallGetTopPlayerByType();
}

void RichestPlayers::Fill(TopPlayerType type, const Reply& reply) {
    const Ranking::Rows rows = type == TopPlayerType::TopPlayer
                                   ? Ranking::TopPlayers(reply.players)
                                   : Ranking::AroundPlayer(reply.players, OwnRow(reply.order));
    std::vector<DataObject::DataListViewItem> models;
    for (const JSONDataObject::TopPlayerItem& row : rows) {
        DataObject::DataListViewItem& model = models.emplace_back();
        model.StringID = row.playerID;
        model.RowNumber = Game().IsInEvent() ? row.rank : row.tempOrderNumber;
        model.Title = ShapeForeignName(row.name);
        model.Description = Fa::ToFaPriceInOneLine(row.totalAssetsPrice, Resources::FarsiText::Toman);
        model.Value = std::to_string(row.goodGradeCount);
        model.IconSprite = AvatarSprite(row.avatarID);
        // Without the check for an empty id, a player who has none yet would match any row that
        // lacks one.
        if (!OwnId().empty() && row.playerID == OwnId()) model.BackgroundColor = MyRecordBackgroundColor;
    }
    DataListView& list = *Boards.at(type).DataListViewObject;
    list.Fill(std::move(models));
    list.GetObject().SetActive(true);
}

void RichestPlayers::ResultError(const std::string& message) {
    LoadingObject->SetActive(false);
    isFailed_ = true;
    // A player who has stopped waiting may be in the middle of a timed quiz by now, and finds the boards' note.
    if (IsActive())
        Views().ShowMessage(MessageViewType::WebServiceResultError,
                            message.empty() ? std::any() : std::any(Fa::ToFaString(message)));
    // Brings the notes up to date at once, without waiting for the next frame.
    Frame();
}

}  // namespace Korvel::GamePlay
