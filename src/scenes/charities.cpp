// The look of the good-grade dialog: the list of charities and the detail of one.
#include <string>
#include <string_view>
#include <utility>

#include "scenes/shell.h"
#include "screens/charities/good_grade.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::CharityListView;
using GamePlay::CharityListViewRow;
using GamePlay::Dialog::GoodGrade;

// Shows a bare number beside a picture, so the picture alone says what is counted. The name and
// the picture are taken by value and moved on, while the count is a reference that Text binds.
Node Need(std::string name, std::string picture, Handle<Engine::TextMesh>& count) {
    return Chip({Picture(std::move(picture), 28), Text(count, Styles::Title)}).Named(std::move(name)).Pad(12, 2);
}

// Returns a pattern row that is not yet linked to the list. Lists binds it to the template handle,
// which is how the list gets to know it.
Node CharityRow() {
    const Node node = OnCard(Row()).Touchable().Pad(16);
    auto& row = node.Add<CharityListViewRow>();
    return node.Holds({
        Tile({}, 88).Bind(row.IconSpriteRenderer),
        Column({
                   Text(row.NameTextMesh, Styles::Title).Named("Name").Lines(2),
                   Row({
                           Need("PaperCash", "emoji/scroll", row.PaperKorvelValueTextMesh),
                           Need("Accountants", "emoji/abacus", row.AccountantsValueTextMesh),
                           Need("Degrees", "emoji/graduation-cap", row.EducationsValueTextMesh),
                       })
                       .Gap(8),
               })
            .Gap(6)
            .Grow(),
        Picture("art/left", 28).Colored(Colors::Line),
    });
}

// Builds the first of the dialog's two faces, the one that is active from the start. Detail is the
// other.
Node Lists(GoodGrade& dialog) {
    const Node list;
    // This handle must be filled first, because the next statement follows it to reach the
    // template field for the row.
    dialog.CharityListObject = list.Add<CharityListView>();
    DressList(list, CharityRow().Bind(dialog.CharityListObject->TemplateCharityListViewRow),
              {EmptyNote("emoji/heart-with-ribbon", "اینجا هنوز خیریه‌ای نیست")});
    return Column({
                      Tabs(dialog.MainTabObject, {{"Charities", "خیریه‌ها", list}}).Grow(),
                      MessageText("از خیریه‌ها حمایت کن تا مدال قهرمانی بگیری.")
                          .Colored(Colors::Muted),
                  })
        .MinHeight(520)
        .Bind(dialog.ListsObject);
}

// The website button carries a bound text in place of a fixed caption, so the address shown on it
// can change with the charity.
Node Info(GoodGrade& dialog) {
    // A copy of the blue button's text style with a lighter or heavier weight of its own. Changing
    // the copy leaves the other blue buttons as they are.
    TextStyle address = Looks::Blue.Style();
    address.Weight = Engine::FontWeight::Medium;
    return Card({
        ScrollArea({Text(dialog.DetailInfoCharityDescriptionTextMesh, Styles::Paragraph)}),
        Button("Website", dialog.DetailInfoWebsiteButtonObject, Looks::Blue,
               {Text(dialog.DetailInfoCharityWebsiteTextMesh, address).Grow()}),
    });
}

// The tab of one condition: what it means, what is asked for, and what to do while it is not met.
TabPage ConditionPage(std::string name, std::string_view title, GoodGrade::Condition& condition, std::string_view note,
                      const Node& asked, std::string_view hint) {
    // Binds three handles of the condition: the hint in the page and the two marks on the tab. All
    // three are left active here, so the script has to switch on Met alone, or Unmet together with
    // the hint, before the page makes sense.
    return {
        std::move(name),
        title,
        Card({Label(note, Styles::Note).Lines(2), asked.Grow(),
              Label(hint, Styles::Warning).Named("Hint").Bind(condition.HintObject)}),
        {Picture("emoji/check-mark-button", 24).Named("Met").Bind(condition.EnableMarkObject),
         Picture("emoji/cross-mark", 20).Named("Unmet").Bind(condition.DisableMarkObject)},
    };
}

// The first tab only informs and so has no marks. The other three each belong to one condition of
// the dialog. They differ in what is asked for: the cost is a single number, while accountants and
// degrees are lists. Both lists may be named "List" because they stand in different pages.
Node DetailTabs(GoodGrade& dialog) {
    const Node cost = Row({Picture("emoji/scroll", 72),
                           Text(dialog.DetailCharityPaperKorvelCountTextMesh, Styles::Display).Named("Count"),
                           Label("برگ", Styles::Title)})
                          .Justify(Align::Centre);
    return Tabs(dialog.DetailTabObject,
                {
                    {"Info", "درباره", Info(dialog)},
                    ConditionPage("Cost", "اوراق", dialog.PaperKorvelCondition,
                                  "این تعداد از اوراق بهادارت به خیریه می‌رسد:",
                                  cost, "اوراق بهادار کافی نداری"),
                    ConditionPage("Accountant", "حسابدار", dialog.AccountantsCondition,
                                  "حسابدار این شغل‌ها را به خیریه می‌فرستی:",
                                  ListView("List", dialog.DetailCharityAccountantsListObject, PlainRow()),
                                  "اول برای این شغل‌ها حسابدار استخدام کن"),
                    ConditionPage("Education", "مدرک", dialog.EducationsCondition,
                                  "باید این مدرک‌ها را گرفته باشی:",
                                  ListView("List", dialog.DetailCharityEducationsListObject, PlainRow()),
                                  "مدرک لازم را هنوز نگرفته‌ای"),
                });
}

// Starts inactive, so the dialog opens on the lists. The tabs get a fixed height, so turning from
// a short page to a long one does not move the reward, the hint and the buttons beneath them.
Node Detail(GoodGrade& dialog) {
    return Column({
                      Row({
                          Tile({}, 88).Bind(dialog.DetailInfoCharityIconSpriteRenderer),
                          Column({Text(dialog.DetailInfoCharityNameTextMesh, Styles::Heading).Named("Name"),
                                  Text(dialog.DetailInfoCharityTypeTextMesh, Styles::Note).Named("Type")})
                              .Gap(0)
                              .Grow(),
                      }),
                      DetailTabs(dialog).Height(372),
                      Card({
                               ValueLine("مدال قهرمانی", dialog.DetailGoodGradeCountTextMesh, Styles::Money),
                               ValueLine("مدت عملیات", dialog.DetailGoodGradeOperationPeriodTextMesh),
                           })
                          .Named("Reward"),
                      Label("هنوز همه شرط‌های حمایت را نداری", Styles::Warning)
                          .Named("CompetenceHint")
                          .TextCentred()
                          .Bind(dialog.CompetenceHintObject),
                      ButtonRow({Button("Support", dialog.DetailSupportButtonObject, Looks::Green, "حمایت"),
                                 ReturnButton(dialog.DetailReturnButtonObject)}),
                  })
        .Named("Detail")
        .Inactive()
        .Bind(dialog.DetailObject);
}

}  // namespace

// Both faces stand in one body and are bound to ListsObject and DetailObject. Opening a charity
// means switching the first off and the second on, and the return button leads the other way.
void AddCharities(Shell& shell) {
    const Node node;
    auto& dialog = node.Add<GoodGrade>();
    shell.AddDialog(DialogViewType::GoodGrade, FramedDialog(node, dialog, "emoji/sports-medal", "مدال قهرمانی",
                                                            {Lists(dialog).Grow(), Detail(dialog)}));
    // Has to follow the building of the dialog: DetailTabObject is filled by Tabs, deep inside
    // Detail. Taken any earlier, the handle would still be empty.
    shell.Views.CharityDetailTabObject = dialog.DetailTabObject;
}

}  // namespace Korvel::Scenes
