// The look that all acquisition dialogs share.
#pragma once

#include <string>
#include <string_view>

#include "scenes/widgets/all.h"
#include "screens/acquisition/acquisition_dialog.h"

namespace Korvel::Scenes {

enum class Requirements { None, Degrees, Documents };

// What sets one dialog apart from the others.
struct OfferLook {
    // Value lines: what the thing is, and what it brings. The price, the time and the level follow the second.
    Nodes Facts;
    Nodes Gains;
    std::string_view PriceLabel = "هزینه";
    std::string_view PeriodLabel = "زمان آماده‌سازی";
    Requirements Needs = Requirements::None;
    // Shown after the hints for requirements and level, before the one for the price.
    Nodes Hints;
    bool HasHintButtons = true;
    std::string_view SelectCaption;
    // Stand beside the select button, for a script that shows one or the other.
    Nodes Buttons;
};

// The held marks, the cards, the hints and the buttons, as one column.
Node OfferPanel(GamePlay::Dialog::AcquisitionDialog& dialog, const OfferLook& look);
// A dialog whose header has the thing's picture, and a title that the script may rewrite.
Node OfferDialog(const Node& node, GamePlay::Dialog::AcquisitionDialog& dialog, std::string_view title,
                 const Nodes& body);
// Named "<name>Hint", and its button "<name>Hint/Go". Without a caption it has no button.
Node Hint(const std::string& name, GamePlay::Dialog::HintLine& hint, std::string_view text, std::string_view caption);

}  // namespace Korvel::Scenes
