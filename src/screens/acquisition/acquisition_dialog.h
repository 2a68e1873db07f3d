// The base of the dialogs that show one thing on offer, say what the player lacks for it, and acquire it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shapes.h"
#include "gameplay/dialog/dialog_base.h"
#include "model/enums.h"
#include "model/records/data_object.h"
#include "screens/acquisition/requirements.h"
#include "ui/data_list_view.h"

namespace Korvel::GamePlay::Dialog {

// A line that is shown while something is lacking. Its button, if it has one, leads to where that is made good.
struct HintLine {
    Handle<Engine::Object> Object;
    Handle<Engine::TextMesh> TextMesh;
    ButtonHandle ButtonObject;
};

// A dialog's FillViewItems writes its own lines and calls FillOffer, FillRequirements and CheckSelectEnable.
class AcquisitionDialog : public DialogBase {
public:
    Handle<Engine::Sprite> PictureSpriteRenderer;
    Handle<Engine::Object> TakenMarkObject;
    Handle<Engine::Object> InProgressMarkObject;
    Handle<Engine::TextMesh> PriceValueTextMesh;
    Handle<Engine::TextMesh> OperationPeriodValueTextMesh;
    Handle<Engine::TextMesh> LevelValueTextMesh;
    // Empty, like its hint, for things that never need a degree or a document.
    Handle<DataListView> PreRequestDataListView;
    HintLine PreRequestHint;
    HintLine LevelHint;
    HintLine PriceHint;
    ButtonHandle SelectButtonObject;
    ButtonHandle ReturnButtonObject;

    void Init() override;

protected:
    // The select button was pressed.
    virtual void Select() = 0;
    // A requirement's row or hint was touched. Leads to the degrees unless overridden.
    virtual void OpenRequirements();

    // Shapes the text into a value line, which is left out when there is nothing to say.
    static void WriteLine(const Handle<Engine::TextMesh>& value, std::string_view text);
    // Writes the picture, price, time and level, and weighs them against the player.
    void FillOffer(const DataObject::OfferBase& offer);
    void FillRequirements(const std::vector<Requirement>& requirements);
    // Shows the marks and hints. Cash does not decide about the button: it is only counted at the press.
    void CheckSelectEnable(Holding holding, bool meetsOwnConditions = true);

    bool HasTrueLevel() const { return hasTrueLevel_; }
    bool HasEnoughCash() const { return hasEnoughCash_; }
    bool HasRequirements() const { return hasRequirements_; }

    // Whether the player has the price now; if not, tells them so.
    bool CheckCash() const;
    // Puts the new request on the task board and closes.
    void FinishRequest();

    // For dialogs that are opened with a list's row.
    const Handle<DataListViewItem>& SelectedRow() const { return SelectedObject<Handle<DataListViewItem>>(); }
    // These two leave alone a row that its list has dropped meanwhile.
    static void MarkInOperation(const Handle<DataListViewItem>& row);
    // For a request that replaces any earlier one.
    static void MarkAsOnlyOperation(const Handle<DataListViewItem>& row);

private:
    bool IsOverCapacity() const;
    void OpenPriceRemedy();
    void OpenLevelRemedy();

    std::int64_t price_ = 0;
    bool hasTrueLevel_ = true;
    bool hasEnoughCash_ = true;
    bool hasRequirements_ = true;
};

}  // namespace Korvel::GamePlay::Dialog
