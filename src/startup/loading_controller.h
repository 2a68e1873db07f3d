// The road from the start of the program to the game-play scene.
#pragma once

#include <optional>

#include "engine/shapes.h"
#include "kit/behaviour_base.h"
#include "model/enums/views.h"
#include "model/records/server.h"
#include "online/web/json_records.h"

namespace Korvel::Loading {

// Moves a bar a little nearer to full, for a wait whose length nobody knows.
void Creep(Engine::Panel& progressFill);

// It loads the game while the server is being asked, and waits for nothing but that answer.
class LoadingController final : public BehaviourBase {
public:
    static inline Handle<LoadingController> Instance;

    MessageDecisionType DecisionType = MessageDecisionType::LoadGamePlay;
    Handle<Engine::Panel> ProgressFillObject;

    void Init() override;

private:
    void FirstFrame() override;
    void Frame() override;

    void CheckKorvelSQLiteDBExist();
    void GetServerLoading();
    void GetServerLoadingResult(const DataObject::ServerError& outcome, const JSONDataObject::ServerLoading& reply);
    // These give nothing while the road must go on.
    std::optional<MessageDecisionType> LoadAndInitData();
    std::optional<MessageDecisionType> CheckDescision();
    void FillServerEvents() const;
    void RunDescision(MessageDecisionType decision);

    bool isDataLoaded_ = false;
    bool isGetServerLoadingDone_ = false;
    bool isRunDescision_ = false;
    std::optional<JSONDataObject::ServerLoading> serverLoading_;
};

}  // namespace Korvel::Loading
