// The dialogs in which the player buys a car, a motorcycle, a personal item or an estate, or asks for a residence.
#pragma once

#include "screens/acquisition/acquisition_dialog.h"

namespace Korvel::GamePlay::Dialog {

// Opened with the row of a car, a motorcycle or a personal item.
class AssetDetail final : public AcquisitionDialog {
public:
    Handle<Engine::TextMesh> TypeTextMesh;
    Handle<Engine::TextMesh> BrandTextMesh;
    Handle<Engine::TextMesh> NameTextMesh;

private:
    void FillViewItems() override;
    void Select() override;

    AssetPtr asset_;
};

// Opened with the row of an estate. The title is its name, and its description says what the price buys.
class EstateDetail final : public AcquisitionDialog {
public:
    Handle<Engine::TextMesh> DescriptionTextMesh;
    Handle<Engine::TextMesh> AreaValueTextMesh;
    Handle<Engine::TextMesh> CityValueTextMesh;
    Handle<Engine::TextMesh> CitySideValueTextMesh;
    Handle<Engine::TextMesh> KorvelSafeCapacityValueTextMesh;

    void Hide() override;

private:
    void FillViewItems() override;
    void Select() override;
    void OpenRequirements() override;
    bool NeedsDocument() const;
    Holding EstateHolding() const;

    EstatePtr estate_;
};

}  // namespace Korvel::GamePlay::Dialog
