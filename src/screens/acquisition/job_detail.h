// The dialogs in which the player takes a job or launches a business.
#pragma once

#include "screens/acquisition/acquisition_dialog.h"

namespace Korvel::GamePlay::Dialog {

// The title is the job's name.
class JobDetail : public AcquisitionDialog {
public:
    Handle<Engine::TextMesh> TypeValueTextMesh;
    Handle<Engine::TextMesh> IncomeValueTextMesh;
    Handle<Engine::TextMesh> IncomePeriodValueTextMesh;

protected:
    void FillJob(const DataObject::JobBase& job);
    // Also notes that the player has taken a first job.
    void FinishJobRequest();
};

// Opened with an EmployeePtr.
class EmployeeDetail final : public JobDetail {
public:
    Handle<Engine::TextMesh> LocationValueTextMesh;
    Handle<Engine::TextMesh> CategoryValueTextMesh;
    Handle<Engine::TextMesh> CityValueTextMesh;

private:
    void FillViewItems() override;
    void Select() override;
    const DataObject::Employee& Job() const { return *SelectedObject<EmployeePtr>(); }
    Holding JobHolding() const;
};

// Opened with a DataListViewItemSelected, whose row may be empty.
class BusinessDetail final : public JobDetail {
public:
    Handle<Engine::TextMesh> AreaValueTextMesh;
    Handle<Engine::TextMesh> EstateInformationValueTextMesh;
    HintLine EstateHint;

    void Init() override;

private:
    void FillViewItems() override;
    void Select() override;
    const DataObject::DataListViewItemSelected& Selection() const {
        return SelectedObject<DataObject::DataListViewItemSelected>();
    }
    BusinessPtr SelectedBusiness() const;
};

}  // namespace Korvel::GamePlay::Dialog
