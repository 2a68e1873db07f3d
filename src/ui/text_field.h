// A field that the player taps and types into.
#pragma once

#include <string>
#include <utility>

#include "engine/text_entry.h"
#include "kit/behaviour_base.h"

namespace Korvel {

// Its object also carries the touch area and the text entry. A touch elsewhere ends the typing.
class KorvelTextField : public BehaviourBase {
public:
    Handle<Engine::TextEntry> Entry;

    // In logical order, as typed.
    const std::string& Value() const { return Entry->Value(); }
    void SetValue(std::string value) { Entry->SetValue(std::move(value)); }

    void Init() override;
    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;

private:
    void FirstFrame() override;
};

}  // namespace Korvel
