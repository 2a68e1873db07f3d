// The look of the degrees, businesses, banks and residences views.
#include "scenes/browse/frame.h"
#include "scenes/shell.h"
#include "screens/browse/banks.h"
#include "screens/browse/business.h"
#include "screens/browse/education.h"
#include "screens/browse/residence_type_list.h"

namespace Korvel::Scenes {
namespace {

// Joins the top level and one list of entries for a catalogue view. The top level starts active
// and the entries inactive, and the two bound handles let a script swap them. The caller must set
// the view's pictures first, since both TopLevel and BrowsePage read the default one.
Node TwoLevels(GamePlay::CatalogueView& view, const TopLevelLook& look, Handle<Engine::Object>& parent,
               Handle<Engine::Object>& child) {
    return BrowsePage(
        view, {TopLevel(view, look).Bind(parent), EntryList("Entries", view.ChildDataListViewObject).Bind(child)});
}

// The four functions from here on work alike: add the component, set its pictures, describe the
// top level, build both levels, then register the view. Only the order of pictures before
// TwoLevels matters to the result.
void AddEducations(Shell& shell) {
    using enum EducationLevelCategory;
    const Node node("Education");
    auto& view = node.Add<GamePlay::Education>();
    view.ParentPictures =
        PicturesOf<EducationLevelCategory>("emoji/scroll", {
                                                               {TahsilateMadreseVaDaneshgah, "emoji/graduation-cap"},
                                                               {MadarekeEdari, "emoji/identification-card"},
                                                               {TahsilateAmoozeshgahi, "emoji/books"},
                                                           });
    // Three kinds in three columns fill a single line of the grid.
    const TopLevelLook look{
        .Columns = 3,
        .MyTitle = "مدارک من",
        .NoneText = "هنوز مدرکی نداری.\nبا مدرک به شغل‌های بهتری می‌رسی."};
    // The two panels are bound in shell.Views, so code outside this view can switch between its
    // levels.
    node.Holds({TwoLevels(view, look, shell.Views.GamePlayEducationParent, shell.Views.GamePlayEducationChild)});
    shell.AddView(GamePlayViewType::Education, node);
}

// Leaves Columns at its default of two, so the four kinds make a square of two lines with two
// tiles.
void AddBusinesses(Shell& shell) {
    const Node node("Business");
    auto& view = node.Add<GamePlay::Business>();
    view.ParentPictures =
        PicturesOf<BusinessType>("emoji/chart-increasing", {
                                                               {BusinessType::Company, "emoji/office-building"},
                                                               {BusinessType::Store, "emoji/convenience-store"},
                                                               {BusinessType::Workshop, "emoji/hammer-and-wrench"},
                                                               {BusinessType::Factory, "emoji/factory"},
                                                           });
    const TopLevelLook look{
        .MyTitle = "بیزینس‌های من",
        .NoneText =
            "هنوز بیزینسی راه نینداخته‌ای. هر بیزینس یک ملک مناسب می‌خواهد."};
    node.Holds({TwoLevels(view, look, shell.Views.GamePlayBusinessTypes, shell.Views.GamePlayBusinessTypeChilds)});
    shell.AddView(GamePlayViewType::Business, node);
}

// Sets only the default picture, which the title bar and the empty note use. ById stays empty, so
// a lookup by kind finds nothing there.
void AddBanks(Shell& shell) {
    const Node node("Banks");
    auto& view = node.Add<GamePlay::Banks>();
    // Each country names the pictures of its banks in the catalogue.
    view.ParentPictures.Default = "emoji/credit-card";
    const TopLevelLook look{
        .Columns = 3,
        .MyTitle = "حساب من",
        .NoneText =
            "هنوز حسابی نداری. حساب بانکی ظرفیت پول نقدت را بیشتر می‌کند."};
    node.Holds({TwoLevels(view, look, shell.Views.GamePlayBankTypes, shell.Views.GamePlayBankAccount)});
    shell.AddView(GamePlayViewType::Banks, node);
}

// Has no MyTitle, so TopLevel returns early: no list of the player's own and no summary, and
// NoneText becomes a standing note under the kinds.
void AddResidences(Shell& shell) {
    const Node node("Residence");
    auto& view = node.Add<GamePlay::ResidenceTypeList>();
    view.ParentPictures =
        PicturesOf<PlayerResidenceType>("emoji/key", {
                                                         {PlayerResidenceType::MosaferKhooneh, "emoji/bed"},
                                                         {PlayerResidenceType::Hotel, "emoji/hotel"},
                                                         {PlayerResidenceType::Khaneh, "emoji/house-with-garden"},
                                                     });
    const TopLevelLook look{
        .Columns = 1,
        .NoneText = "محل سکونت بهتر، ظرفیت پول نقدت را بیشتر می‌کند."};
    // Unlike the other three views, the panels belong to the view itself and not to shell.Views,
    // so its own script holds the means to switch them.
    node.Holds({TwoLevels(view, look, view.ParentPanelObject, view.ChildPanelObject)});
    shell.AddView(GamePlayViewType::PlayerResidenceType, node);
}

}  // namespace

// The functions share one signature, which lets the braced list hold them as plain pointers. A
// further view needs the same signature to join it.
void AddBrowseViews(Shell& shell) {
    for (const auto add : {AddEducations, AddBusinesses, AddBanks, AddResidences}) add(shell);
}

}  // namespace Korvel::Scenes
