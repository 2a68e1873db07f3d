// Ties a text entry to touches and to Persian shaping.
#include "ui/text_field.h"

#include "kit/convertor.h"
#include "kit/fa.h"
#include "kit/touch_controller.h"

namespace Korvel {

void KorvelTextField::Init() {
    Entry->Shape = Fa::ToFaString;
    // Shaping would turn a number in Persian digits round.
    Entry->Filter = [](std::string_view typed) { return Tavrin::Core::Convertor::PersianNumberToEnglishNumber(typed); };
}

void KorvelTextField::FirstFrame() {
    TouchController::Instance->Register({GetObject().Get<Engine::TouchArea>(), this, [this] { Entry->Blur(); }});
}

void KorvelTextField::Touched2D(Engine::TouchArea&, Engine::TouchPhase touchPhase, Engine::Vec2) {
    if (touchPhase == Engine::TouchPhase::Began) Entry->Focus();
}

}  // namespace Korvel
