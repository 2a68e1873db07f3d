// The look of the count-down.
#include "scenes/widgets/count_down.h"

#include "scenes/widgets/displays.h"

namespace Korvel::Scenes {

// The timer script is added to the column before the digits are made, because Text binds the new
// mesh straight into the script's ValueTextMesh through `field`. The 200 disc inside the 244 one
// leaves 44 units of the track colour across its width.
Node CountDown(Handle<GamePlay::Dialog::Education::CountDownTimer>& field, std::string_view caption) {
    constexpr TextStyle digit{.Size = 110, .Weight = Engine::FontWeight::Bold, .Color = Colors::White};
    const Node node = Column().Named("CountDown").Gap(28).Pad(0, 40).Justify(Align::Centre);
    field = node.Add<GamePlay::Dialog::Education::CountDownTimer>();
    const Node disc = Stack({Text(field->ValueTextMesh, digit).Named("Seconds").TextCentred()});
    return node.Holds({
        Stack({disc.Size(200).Fill(Colors::Blue, Metrics::Round)}).Size(244).Fill(Colors::Track, Metrics::Round),
        Label(caption, Styles::Heading).Lines(2).TextCentred(),
    });
}

}  // namespace Korvel::Scenes
