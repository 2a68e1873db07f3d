// The look of the dialogs for jobs, businesses, assets, estates and bank accounts.
#include "scenes/acquisition/frame.h"
#include "scenes/shell.h"
#include "screens/acquisition/asset_detail.h"
#include "screens/acquisition/bank_account_detail.h"
#include "screens/acquisition/job_detail.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Dialog;

// Serves both the employee and the business dialog, whose components are passed here as a
// JobDetail. The lines go into Gains, so OfferPanel sets them above the price, the period and the
// level on the same card.
Nodes IncomeLines(JobDetail& dialog) {
    return {
        ValueLine("درآمد", dialog.IncomeValueTextMesh, Styles::Money).Named("Income"),
        ValueLine("دوره درآمد", dialog.IncomePeriodValueTextMesh).Named("IncomePeriod"),
    };
}

// Takes the handle and not a dialog, because the estate and the bank account dialog are separate
// types that each have a capacity field of their own.
Node CapacityLine(Handle<Engine::TextMesh>& value) {
    return ValueLine("ظرفیت پول نقد", value, Styles::Money).Named("Capacity");
}

// The pattern of all the builders here: make a bare node, add the component, then build lines that
// bind to the component's fields. The component must come first, since each line needs a field to
// bind to. The title is empty, as it is expected from the script through TitleTextMesh. The labels
// for price and period stay at the defaults of OfferLook.
Node EmployeeDialog() {
    const Node node;
    auto& dialog = node.Add<EmployeeDetail>();
    return OfferDialog(
        node, dialog, {},
        {OfferPanel(dialog, {
                                .Facts =
                                    {
                                        ValueLine("سمت", dialog.TypeValueTextMesh).Named("Type"),
                                        ValueLine("محل کار", dialog.LocationValueTextMesh).Named("Location"),
                                        ValueLine("زمینه", dialog.CategoryValueTextMesh).Named("Category"),
                                        ValueLine("شهر", dialog.CityValueTextMesh).Named("City"),
                                    },
                                .Gains = IncomeLines(dialog),
                                .Needs = Requirements::Degrees,
                                .SelectCaption = "انتخاب شغل",
                            })});
}

// Adds a hint of its own for the premises. OfferPanel puts it between the level and the price, so
// this dialog has four hints in the order Requirements, Level, Premises, Price. The initializers
// must keep the order in which OfferLook declares its fields, or the code does not compile.
Node BusinessDialog() {
    const Node node;
    auto& dialog = node.Add<BusinessDetail>();
    return OfferDialog(
        node, dialog, {},
        {OfferPanel(dialog,
                    {
                        .Facts =
                            {
                                ValueLine("نوع", dialog.TypeValueTextMesh).Named("Type"),
                                ValueLine("حداقل متراژ", dialog.AreaValueTextMesh).Named("Area"),
                                ValueLine("ملک لازم", dialog.EstateInformationValueTextMesh).Named("Premises"),
                            },
                        .Gains = IncomeLines(dialog),
                        .Needs = Requirements::Degrees,
                        .Hints = {Hint("Premises", dialog.EstateHint, "ملک لازم را هنوز نداری", "ملک‌ها")},
                        .SelectCaption = "راه‌اندازی",
                    })});
}

// Gives no Gains, so the second card holds just the price, the delivery time and the level. Needs
// stays at None, so OfferPanel builds neither the requirements card nor its hint, and the handles
// PreRequestDataListView and PreRequestHint are not bound by this look.
Node AssetDialog() {
    const Node node;
    auto& dialog = node.Add<AssetDetail>();
    return OfferDialog(node, dialog, {},
                       {OfferPanel(dialog, {
                                               .Facts =
                                                   {
                                                       ValueLine("نوع", dialog.TypeTextMesh).Named("Type"),
                                                       ValueLine("برند", dialog.BrandTextMesh).Named("Brand"),
                                                       ValueLine("مدل", dialog.NameTextMesh).Named("Name"),
                                                   },
                                               .PriceLabel = "قیمت",
                                               .PeriodLabel = "زمان تحویل",
                                               .SelectCaption = "خرید",
                                           })});
}

// The description is a plain row of up to two lines without a label, while the other facts are
// pairs of label and value. Needs is Documents, which brings the same requirements card as Degrees
// but another caption on the button of its hint.
Node EstateDialog() {
    const Node node;
    auto& dialog = node.Add<EstateDetail>();
    return OfferDialog(
        node, dialog, {},
        {OfferPanel(
            dialog,
            {
                .Facts =
                    {
                        Row({Text(dialog.DescriptionTextMesh, Styles::Note).Named("Description").Lines(2).Grow()}),
                        ValueLine("متراژ", dialog.AreaValueTextMesh).Named("Area"),
                        ValueLine("شهر", dialog.CityValueTextMesh).Named("City"),
                        ValueLine("منطقه", dialog.CitySideValueTextMesh).Named("CitySide"),
                    },
                .Gains = {CapacityLine(dialog.KorvelSafeCapacityValueTextMesh)},
                .PriceLabel = "قیمت",
                .PeriodLabel = "زمان تحویل",
                .Needs = Requirements::Documents,
                .SelectCaption = "انتخاب",
            })});
}

// The one dialog here with a title set from the start. With HasHintButtons off, its three hints
// for requirements, level and price are text alone, and the ButtonObject of each HintLine stays
// unbound. The capacity is its only gain, and the period keeps the default label.
Node BankAccountDialog() {
    const Node node;
    auto& dialog = node.Add<BankAccountDetail>();
    return OfferDialog(
        node, dialog, "حساب بانکی",
        {OfferPanel(dialog, {
                                .Facts =
                                    {
                                        ValueLine("بانک", dialog.BankNameValueTextMesh).Named("Bank"),
                                        ValueLine("نوع حساب", dialog.AccountTypeValueTextMesh).Named("Account"),
                                    },
                                .Gains = {CapacityLine(dialog.KorvelSafeCapacityValueTextMesh)},
                                .PriceLabel = "موجودی لازم",
                                .Needs = Requirements::Documents,
                                .HasHintButtons = false,
                                .SelectCaption = "افتتاح حساب",
                            })});
}

}  // namespace

// Registers one dialog per view type. A new kind of offer needs a builder above and a line here.
void AddAcquisitionDialogs(Shell& shell) {
    shell.AddDialog(DialogViewType::EmployeeDetail, EmployeeDialog());
    shell.AddDialog(DialogViewType::BusinessDetail, BusinessDialog());
    // Calls AssetDialog anew on each pass, so the three types share a look but have separate nodes
    // and separate AssetDetail components. State set in the car dialog does not show up in the
    // motorcycle dialog.
    for (const auto type : {DialogViewType::PersonalItems, DialogViewType::Motorcycle, DialogViewType::Car})
        shell.AddDialog(type, AssetDialog());
    shell.AddDialog(DialogViewType::Estate, EstateDialog());
    shell.AddDialog(DialogViewType::BankAccountDetail, BankAccountDialog());
}

}  // namespace Korvel::Scenes
