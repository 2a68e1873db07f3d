// The look of the profile dialog.
#include "screens/profile/profile.h"

#include <string>
#include <utility>

#include "kit/farsi_text.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::Birthday;
using GamePlay::Dialog::Profile;
using GamePlay::Dialog::ProfilePictureSelector;

// Builds the profile dialog from two panels around one Profile component. View shows the identity
// card and the two documents; the editor holds the form and the avatar picker. The editor starts
// inactive, and so does the picker within it, and the component gets handles for showing them.
// AddProfile adds the component before it calls the builders, because they hand its fields to
// widgets. The pickers for enums, birthday and avatar also add components of their own and store
// them in Profile's fields before using them.
constexpr int PhoneNumberMaxLength = 11;
constexpr int EmailMaxLength = 30;
// The most avatars of one gender that can be offered.
constexpr int AvatarCount = 16;

// Red suits the unmet conditions of a document; Status keeps the size and replaces the colour.
constexpr TextStyle Hint{.Size = 21, .Color = Colors::Red};

// What the player typed may be made of the widest letters.
constexpr TextStyle Typed(TextStyle style) {
    // The style came by value, so the shared one stays as it is. A least size of 12 gives a long
    // nickname or e-mail room to shrink.
    style.MinSize = 12;
    return style;
}

// Only the details scroll; picture, nickname and Edit button stay in sight. Nickname and e-mail go
// through Typed, being free text from the player. The first name, surname, father's name and city
// are shown here, but Form has no field for them.
Node IdentityCard(Profile& profile) {
    profile.NoValueColor = Colors::DisabledInk;
    return Card({
                    Row({
                        Portrait({}, 112).Bind(profile.ViewPictureSpriteRenderer),
                        Column({
                                   Text(profile.ViewNicknameValueTextMesh, Typed(Styles::Heading)).Named("Nickname"),
                                   Text(profile.ViewGenderValueTextMesh, Styles::Note).Named("Gender"),
                               })
                            .Gap(0)
                            .Grow(),
                        IconButton("Help", profile.HelpLightButtonObject, Looks::Plain, "emoji/light-bulb"),
                    }),
                    Node().Height(2).Fill(Colors::Track),
                    ScrollArea({Column({
                                           ValueLine("نام", profile.ViewFirstNameValueTextMesh),
                                           ValueLine("نام خانوادگی", profile.ViewLastNameValueTextMesh),
                                           ValueLine("نام پدر", profile.ViewFatherNameValueTextMesh),
                                           ValueLine("تاریخ تولد", profile.ViewBirthdayValueTextMesh).Named("Birthday"),
                                           ValueLine("استان", profile.ViewStateValueTextMesh).Named("Province"),
                                           ValueLine("شهر", profile.ViewCityValueTextMesh).Named("City"),
                                           ValueLine("شماره تلفن", profile.ViewPhoneNumberValueTextMesh).Named("Phone"),
                                           ValueLine("ایمیل", profile.ViewEmailValueTextMesh, Typed(Styles::Title))
                                               .Named("Email"),
                                       })
                                    .Gap(8)}),
                    Button("Edit", profile.EditButtonObject, Looks::Blue, "ویرایش پروفایل"),
                })
        .Gap(12)
        .Grow();
}

// The colour is set after the style and so wins over the red of Hint.
Node Status(const char* picture, std::string_view text, Engine::Color color) {
    return Row({Picture(picture, 26), Label(text, Hint).Colored(color)}).Gap(6);
}

// The four states of a document are lines in one column: profile incomplete, level too low, being
// issued, held. Each is bound to its own handle and none is hidden here, so what shows is up to
// the owner of the Document. The text in needs is only the start of a line that
// LevelRequirementTextMesh completes, which is why the one for the national card ends in "and".
Node DocumentCard(Profile::Document& document, const char* picture, std::string_view title, std::string_view needs) {
    return OnCard(Row({
                      Tile(picture),
                      Column({
                                 Label(title, Styles::Title),
                                 Label("اول پروفایلت را کامل کن", Hint)
                                     .Named("NeedsProfile")
                                     .Bind(document.FillProfileHintObject),
                                 Row({Label(needs, Hint), Text(document.LevelRequirementTextMesh, Hint)})
                                     .Named("NeedsLevel")
                                     .Gap(5)
                                     .Bind(document.LevelHintObject),
                                 Status("emoji/hourglass-not-done", "در حال صدور", Colors::Blue)
                                     .Named("InProgress")
                                     .Bind(document.InProgressObject),
                                 Status("emoji/check-mark-button", "دریافت شده", Colors::Green)
                                     .Named("Held")
                                     .Bind(document.TickObject),
                             })
                          .Gap(0)
                          .Grow(),
                      Button("Request", document.RequestButtonObject, Looks::Green, "درخواست").Width(136),
                  }))
        .Pad(16);
}

// The identity card grows and the document cards do not, so spare height goes to the personal
// details.
Node View(Profile& profile) {
    using namespace Resources::FarsiText;
    return Column({
                      IdentityCard(profile),
                      DocumentCard(profile.BirthCertificate, "emoji/closed-book", Shenasnameh, "نیاز به")
                          .Named("BirthCertificate"),
                      DocumentCard(profile.NationalCard, "emoji/identification-card", Kartemelli, "نیاز به شناسنامه و")
                          .Named("NationalCard"),
                  })
        .Named("View")
        .Grow()
        .Bind(profile.ViewPanelObject);
}

// Decides only whether FormLine draws a star; it checks no input.
enum class Need { Optional, Required };

Node FormLine(std::string_view label, const Node& control, Need need = Need::Optional) {
    // A fixed width makes the controls of all lines start at the same place, whatever the length
    // of the label. The star goes inside this caption, so a required line stays aligned with an
    // optional one.
    const Node caption = Row({Label(label, Styles::Note)}).Gap(4).Width(132);
    if (need == Need::Required) caption.Holds({Label("*", Styles::Warning)});
    return Row({caption, control.Grow()}).Gap(8);
}

// The enum is deduced from the field passed in, so callers name no type. The field is set before
// Picker is called, because the buttons and the text given to it belong to the new component and
// are reached through the field.
template <class Enum>
Node EnumPicker(std::string name, Handle<GamePlay::EnumPicker<Enum>>& field) {
    const Node node;
    field = node.Add<GamePlay::EnumPicker<Enum>>();
    return node.Holds(
        {Picker(std::move(name), field->RightButtonObject, field->ValueTextMesh, field->LeftButtonObject)});
}

// Three columns, one each for day, month and year. The Birthday sits on the grid node itself and
// must be added before the counters are made, since they are built with its parts.
Node BirthdayPicker(Handle<Birthday>& field) {
    const Node node = Grid(3).Gap(10);
    field = node.Add<Birthday>();
    const auto counter = [](const char* name, Birthday::Counter& part) {
        return Spinner(name, part.UpButtonObject, Text(part.TextMesh, Styles::Heading).Named("Value").TextCentred(),
                       part.DownButtonObject);
    };
    return node.Holds({counter("Day", field->Day), counter("Month", field->Month), counter("Year", field->Year)});
}

// The starred lines are nickname, phone and province, the same three that the FillAll hint lists,
// so a change to one calls for a change to the other. The hint lies in a stack of fixed height,
// which keeps the buttons below from moving when it appears. The sample phone number has 11
// digits, as many as the field takes.
Node Form(Profile& profile) {
    return Column(
               {
                   Row({
                           Portrait({}, 112)
                               .Outline(Colors::White, Metrics::Round, 4)
                               .Bind(profile.EditPictureSpriteRenderer),
                           Button("ChangePicture", profile.EditImageButtonObject, Looks::Blue, "تغییر عکس").Grow(),
                       })
                       .Gap(28),
                   FormLine("نام مستعار",
                            TextField("Nickname", profile.NicknameKorvelTextField, "نامت در بازی", NicknameMaxLength),
                            Need::Required),
                   FormLine("شماره تلفن",
                            TextField("Phone", profile.PhoneNumberKorvelTextField, "09120000000", PhoneNumberMaxLength),
                            Need::Required),
                   FormLine("ایمیل", TextField("Email", profile.EmailKorvelTextField, "اختیاری", EmailMaxLength)),
                   FormLine("استان", EnumPicker("Province", profile.EditStateObject), Need::Required),
                   FormLine("جنسیت", EnumPicker("Gender", profile.EditGenderObject)),
                   FormLine("تاریخ تولد", BirthdayPicker(profile.EditBirthdayObject)),
                   Stack({Label("نام، شماره تلفن و استان را وارد کن", Styles::Warning)
                              .Named("FillAll")
                              .TextCentred()
                              .Bind(profile.FillAllFieldsHintObject)})
                       .Height(36),
                   ButtonRow({
                       Button("Save", profile.SaveButtonObject, Looks::Green, "ذخیره").Grow(1.6f),
                       Button("Cancel", profile.CancelButtonObject, Looks::Plain, "انصراف"),
                   }),
               })
        .Gap(12)
        .Bind(profile.EditInfoObject);
}

// Fills the field with the selector component itself, where other builders bind an object. The
// node starts inactive.
Node AvatarPicker(Handle<ProfilePictureSelector>& field) {
    const Node node = Column().Named("Avatars").Gap(Metrics::Margin).Inactive();
    field = node.Add<ProfilePictureSelector>();
    const Node grid = Grid(4).Gap(10);
    // Counts from 1 for the names, so Avatar_1 is item 0 and Avatar_16 is item 15. In four columns
    // the 16 avatars make four rows.
    for (int i = 1; i <= AvatarCount; ++i) {
        // The item is added first, because the button, picture and frame below are built with its
        // fields. The reference is used in this pass only, as adding the next item could move the
        // earlier ones.
        auto& item = field->ProfilePictureSelectorItems.emplace_back();
        grid.Holds({Pressable("Avatar_" + std::to_string(i), item.ButtonObject,
                              OnCard(Stack({
                                         Picture({}, 100).Bind(item.SpriteRenderer),
                                         ChosenFrame().Bind(item.SelectedObject),
                                     }))
                                  .Height(160))});
    }
    return node.Holds({
        Label("کدام به تو شبیه‌تر است؟", Styles::Heading).TextCentred(),
        grid,
        ButtonRow({Button("Select", field->SelectButtonObject, Looks::Green, "انتخاب").Grow(1.6f),
                   ReturnButton(field->ReturnButtonObject)}),
    });
}

}  // namespace

void AddProfile(Shell& shell) {
    const Node node;
    auto& profile = node.Add<Profile>();
    // View is built active and the editor inactive, so the dialog starts out showing the profile
    // and not the form. Form and AvatarPicker lie in one column, each with a handle of its own, so
    // that one can give way to the other.
    shell.AddDialog(DialogViewType::Profile,
                    FramedDialog(node, profile, "emoji/identification-card", "پروفایل",
                                 {
                                     View(profile),
                                     Column({Form(profile), AvatarPicker(profile.ProfilePictureSelectorObject)})
                                         .Named("Editor")
                                         .Inactive()
                                         .Bind(profile.EditPanelObject),
                                 }));
}

}  // namespace Korvel::Scenes
