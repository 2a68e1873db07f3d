// The wording and look of the pop-up messages.
#include "gameplay/message/notices.h"
#include "gameplay/message/offers.h"
#include "gameplay/message/pay_gold.h"
#include "gameplay/message/questions.h"
#include "kit/farsi_text.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Message;

// Builds the pop-up messages and registers them with the shell, one node for each MessageViewType.
// A message builder makes a node, adds the component behind the message and passes that
// component's buttons and texts to a shared layout, so the component has to be there before the
// widgets. Choice lays out a main button beside a way out, Framed takes any set of buttons, and
// both end in MessageFrame. Wording carries the fixed texts, while bound fields take those that
// change.
struct Wording {
    const char* picture;
    const char* title;
    // Left empty, it adds no paragraph. It must not be null, as Framed reads its first character.
    const char* text = "";
    // The caption of the main button.
    const char* action = "";
};

// Puts the fixed text above the rest of the body. The body comes by value, so the insertion does
// not touch the caller's list. With an empty text nothing is inserted, and a message made of bound
// fields alone gets no blank paragraph on top.
Node Framed(const Node& node, const Wording& wording, Nodes body, const Nodes& buttons) {
    if (*wording.text) body.insert(body.begin(), MessageText(wording.text));
    return MessageFrame(node, wording.picture, wording.title, body, buttons);
}

// A message whose main button stands beside a way out.
Node Choice(const Node& node, const Wording& wording, ButtonHandle& main, const ButtonLook& look,
            std::string_view decline, const Nodes& body = {}) {
    // The way out is looked up through MessageBase, so the node must already carry a component
    // derived from it. Callers meet this by adding the component before the call or within its
    // arguments.
    return Framed(node, wording, body,
                  {
                      Button("Yes", main, look, wording.action).Grow(1.4f),
                      ReturnButton(node->Get<MessageBase>()->ReturnButtonObject, decline),
                  });
}

// The default name is "Text". The style can be changed by argument, and the returned node can
// still be altered, as Journey does with colour and lines.
Node CentredText(Handle<Engine::TextMesh>& field, const TextStyle& style = Styles::Paragraph) {
    return Text(field, style).Named("Text").TextCentred();
}

// The component is added inside the argument list. That is early enough, because arguments are
// evaluated before the body of Choice, where the return button is looked up on the node.
Node NotEnough() {
    const Node node;
    return Choice(
        node,
        {"emoji/money-with-wings", "موجودی کافی نیست",
         "پول یا طلای کافی نداری. در فروشگاه می‌توانی طلای رایگان بگیری و آن را به پول تبدیل کنی.",
         "فروشگاه"},
        node.Add<NotEnoughCash>().StoreButtonObject, Looks::Blue, "بازگشت");
}

// Serves two message types, ProfileInformationSaved and AddNewOperation, with the same component
// class and different wording. Each call makes its own node, so the two share no state here.
Node OperationBegun(const Wording& wording) {
    const Node node;
    return Choice(node, wording, node.Add<AddNewOperation>().OperationListObject, Looks::Blue, "باشه");
}

// Uses Framed and not Choice, because the refusal has a button field of its own, NoButtonObject,
// where Choice would bind the ReturnButtonObject of the base. The main button is red because
// saying yes loses unsaved changes.
Node EditCancel() {
    const Node node;
    auto& message = node.Add<ProfileEditCancel>();
    return Framed(node,
                  {"emoji/pencil", "از ویرایش بیرون می‌روی؟",
                   "تغییرهایی که ذخیره نکرده‌ای از بین می‌رود."},
                  {},
                  {Button("Yes", message.YesButtonObject, Looks::Red, "بله"),
                   Button("No", message.NoButtonObject, Looks::Plain, "نه")});
}

// Heading and text both come from the component's fields, so the wording has only a picture. Its
// title is empty, and its text defaults to empty, which makes Framed add no paragraph.
Node Gift() {
    const Node node;
    auto& message = node.Add<KorvelNotification>();
    return Framed(node, {"emoji/wrapped-gift", ""},
                  {Text(message.TitleTextMesh, Styles::Heading).TextCentred(), CentredText(message.TextTextMesh)},
                  {Button("OK", message.OKButtonObject, Looks::Green, "دریافت")});
}

// There is nothing to decide here, so the return button is the only one, and the empty braces
// stand for a body with no more than the fixed text.
Node NoConnection() {
    const Node node;
    return Framed(node,
                  {"emoji/satellite-antenna", "اینترنت وصل نیست", "اتصال اینترنت را بررسی کن و دوباره امتحان کن."}, {},
                  {ReturnButton(node.Add<InternetConnectionError>().ReturnButtonObject, "باشه")});
}

Node ServerError() {
    const Node node;
    // The paragraph starts with a stock text and is bound to MessageTextMesh, so it has something
    // to say even before that field is written.
    auto& message = node.Add<WebServiceResultError>();
    return Framed(node, {"emoji/satellite-antenna", "مشکلی پیش آمد"},
                  {MessageText(Resources::FarsiText::KDBEBS).Bind(message.MessageTextMesh)},
                  {ReturnButton(message.ReturnButtonObject, "باشه")});
}

// Both notes are built here, one for a game that is kept and one for a player who has not
// registered, and Exit gets a handle to each. The empty third field of the wording is needed: the
// caption is the fourth, and the fields are filled by position.
Node Leaving() {
    const Node node;
    auto& message = node.Add<Exit>();
    return Choice(
        node, {"emoji/door", "از بازی خارج می‌شوی؟", "", "خروج"}, message.YesButtonObject, Looks::Red,
        "می‌مانم",
        {
            MessageText(
                "همه‌چیز ذخیره شده و کارهایت در نبود تو هم پیش می‌رود.")
                .Named("Kept")
                .Bind(message.KeptNoteObject),
            MessageText(
                "هنوز ثبت‌نام نکرده‌ای؛ دفعه بعد از همین‌جا شروع می‌کنی.")
                .Named("Unregistered")
                .Bind(message.UnregisteredNoteObject),
        });
}

// The country name takes the first place in the body, as the wording has no text, and has two
// lines for long names. The caption of the main button comes from FarsiText.
Node Journey() {
    const Node node;
    auto& message = node.Add<CountryLaunchConfirm>();
    return Choice(node, {"emoji/airplane-departure", "آماده سفری؟", "", Resources::FarsiText::Parvaz},
                  message.YesButtonObject, Looks::Green, "بازگشت",
                  {
                      CentredText(message.CountryNameTextMesh, Styles::Heading).Colored(Colors::Blue).Lines(2),
                      MessageText("هرچه اینجا داری سر جایش می‌ماند تا برگردی."),
                  });
}

// The question and the warning are both fields filled at run time; the warning starts as an empty
// text.
Node Confirmation() {
    const Node node;
    auto& message = node.Add<Confirm>();
    const Node framed = Choice(
        node, {"emoji/thinking-face", "مطمئنی؟", "", "بله"}, message.YesButtonObject, Looks::Green, "نه",
        {CentredText(message.TextValueTextMesh), MessageText("").Named("Warning").Bind(message.WarningTextMesh)});
    // Sets the colour on every fill, in both directions. The same node serves one question after
    // another, so without the green branch a question after a loss would still have a red button.
    // The button handle is read when the event fires, not when it is subscribed to.
    message.OnFill.Subscribe(
        &message, [&message](bool isLoss) { Restyle(*message.YesButtonObject, isLoss ? Looks::Red : Looks::Green); });
    return framed;
}

// Names nothing itself, so that each caller can: the chip is "Price" in Payment and "Reward" in
// GoldOffer.
Node GoldAmount(Handle<Engine::TextMesh>& count) {
    return Chip({Picture("emoji/coin", 44), Text(count, Styles::Heading)}, Colors::PaleGold).Pad(24, 8).Centred();
}

// Shares the 1.4 growth of the main button with Choice, but goes through Framed, which lets the
// return button keep its default caption.
Node Payment() {
    const Node node;
    auto& message = node.Add<PayGold>();
    return Framed(node, {"emoji/magic-wand", "پرداخت با طلا"},
                  {CentredText(message.TextValueTextMesh), GoldAmount(message.GoldCountTextMesh).Named("Price")},
                  {Button("Pay", message.PayButtonObject, Looks::Gold, "پرداخت").Grow(1.4f),
                   ReturnButton(message.ReturnButtonObject)});
}

// Offer is a component with YesButtonObject and GoldCountTextMesh, and it must also derive from
// MessageBase, as Choice looks for the return button there. The offers differ in class and wording
// alone.
template <class Offer>
Node GoldOffer(const Wording& wording) {
    const Node node;
    auto& message = node.Add<Offer>();
    return Choice(node, wording, message.YesButtonObject, Looks::Green, "الان نه",
                  {GoldAmount(message.GoldCountTextMesh).Named("Reward")});
}

// Like GoldOffer but without a reward chip. Both rating messages use it, each with a node and a
// RateAndReview of its own.
Node Rating(const Wording& wording) {
    const Node node;
    return Choice(node, wording, node.Add<RateAndReview>().YesButtonObject, Looks::Green, "الان نه");
}

// The type picks the View that a topic is bound to and names its node, so a type should appear
// once. The action is left empty in these wordings, because the buttons belong to the whole
// message and not to a topic.
const std::pair<MessageInformationType, Wording> Topics[] = {
    {MessageInformationType::Profile,
     {"emoji/identification-card", "پروفایل و مدارک",
      "نام و عکست در جدول پولدارترین‌ها دیده می‌شود. شناسنامه و کارت ملی را هم همین‌جا درخواست می‌کنی؛ "
      "برای گرفتن محل سکونت بهتر لازمشان داری."}},
    {MessageInformationType::KorvelSafeCapacity,
     {"emoji/money-bag", "ظرفیت پول نقد",
      "بیشتر از این مقدار نمی‌توانی پول نگه داری و درآمد اضافه از دست می‌رود. "
      "با محل سکونت بهتر یا حساب بانکی، ظرفیتت بیشتر می‌شود."}},
    {MessageInformationType::Level,
     {"emoji/glowing-star", "سطح تو",
      "هر دارایی که می‌خری نوار سطح را جلو می‌برد. سطح بالاتر برایت شغل‌ها، مدارک و کشورهای تازه باز می‌کند."}},
    {MessageInformationType::IncomeExperience,
     {"emoji/chart-increasing", "تجربه کاری",
      "هر بار که تجربه یک شغل را بالا ببری درآمدش بیشتر می‌شود. "
      "با پر شدن نوار تجربه، دوره درآمدش هم کوتاه‌تر می‌شود."}},
    {MessageInformationType::EventHelpText,
     {"emoji/party-popper", "راهنمای رویداد",
      "رویداد دنیایی جداست که در آن از اول شروع می‌کنی و با بقیه رقابت می‌کنی."}},
    {MessageInformationType::EventDateIsWrong,
     {"emoji/calendar", "تاریخ درست نیست", "تاریخ و ساعت دستگاهت را درست کن و دوباره سر بزن."}},
    {MessageInformationType::SaveFailed,
     {"emoji/floppy-disk", "بازی ذخیره نمی‌شود",
      "حافظه دستگاه پر است. پیش از بستن بازی کمی جا باز کن تا پیشرفتت از دست نرود."}},
    {MessageInformationType::TermOfUseEvent,
     {"emoji/scroll", "قوانین رویداد",
      "در رویداد از اول شروع می‌کنی و پول و طلای آن از بازی اصلی جداست. "
      "نام، عکس و دارایی‌ات در جدول رویداد به بقیه نشان داده می‌شود. قبول داری؟"}},
};

// Builds all topics into one message, each as a column bound to its own View, so one can be shown
// without the others. Text sits in a ScrollArea, which leaves picture and title in place when an
// explanation is long.
Node Explanations() {
    const Node node;
    auto& message = node.Add<Information>();
    Nodes topics;
    for (const auto& [type, wording] : Topics) {
        Information::View& view = message.Views[type];
        topics.push_back(Column({
                                    Picture(wording.picture, 104),
                                    Label(wording.title, Styles::Heading).TextCentred(),
                                    ScrollArea({MessageText(wording.text).Bind(view.TextMesh)}),
                                })
                             .Named(std::string(EnumHelper::GetEnumName(type)))
                             .Grow()
                             .Bind(view.ViewObject));
    }
    // The frame's own picture and title are empty, since every topic brings a pair. The three
    // buttons are common to the topics: the event terms end with a question for yes and no, and
    // the others ask nothing.
    return MessageFrame(node, "", "", topics,
                        {
                            Button("Yes", message.YesButtonObject, Looks::Green, "بله"),
                            Button("No", message.NoButtonObject, Looks::Plain, "نه"),
                            ReturnButton(message.ReturnButtonObject, "فهمیدم"),
                        });
}

}  // namespace

// Each type gets a freshly built node, even where two types share a builder. In the wordings the
// fourth text is the caption of the main button, so a message with a main button has to give all
// four.
void AddMessages(Shell& shell) {
    using Type = MessageViewType;
    shell.AddMessage(Type::NotEnoughCash, NotEnough());
    shell.AddMessage(Type::ProfileInformationSaved,
                     OperationBegun({"emoji/identification-card", "درخواستت ثبت شد",
                                     "وقتی آماده شد، آن را از بخش عملیات تحویل بگیر.", "دیدن عملیات"}));
    shell.AddMessage(Type::AddNewOperation,
                     OperationBegun({"emoji/hourglass-not-done", "عملیات تازه شروع شد",
                                     "پیشرفتش را در بخش عملیات می‌بینی.", "دیدن عملیات"}));
    shell.AddMessage(Type::ProfileEditCancel, EditCancel());
    shell.AddMessage(Type::KorvelNotification, Gift());
    shell.AddMessage(Type::InternetConnectionError, NoConnection());
    shell.AddMessage(Type::WebServiceResultError, ServerError());
    shell.AddMessage(Type::PayGold, Payment());
    shell.AddMessage(Type::Exit, Leaving());
    shell.AddMessage(Type::Information, Explanations());
    shell.AddMessage(Type::CountryLaunchConfirm, Journey());
    shell.AddMessage(Type::Confirm, Confirmation());
    shell.AddMessage(Type::TelegramShare,
                     GoldOffer<TelegramShare>({"emoji/megaphone", "دوستانت را دعوت کن",
                                               "بازی را در تلگرام برای دوستانت بفرست و طلا بگیر.", "فرستادن"}));
    shell.AddMessage(Type::TelegramChannelJoin,
                     GoldOffer<TelegramChannelJoin>({"emoji/speech-balloon", "کانال تلگرام ما",
                                                     "عضو کانال شو تا از رویدادها باخبر شوی و طلا بگیری.", "عضویت"}));
    shell.AddMessage(Type::InstagramFollow,
                     GoldOffer<InstagramFollow>({"emoji/camera-with-flash", "صفحه اینستاگرام ما",
                                                 "صفحه ما را دنبال کن و طلا بگیر.", "دنبال کردن"}));
    shell.AddMessage(Type::AdVideo, GoldOffer<AdVideo>({"emoji/clapper-board", "طلای رایگان",
                                                        "یک ویدیوی کوتاه را تا آخر ببین و طلا بگیر.", "تماشا"}));
    shell.AddMessage(Type::RateAndReview,
                     Rating({"emoji/star-struck", "بازی را دوست داری؟",
                             "با امتیاز و نظرت کمک می‌کنی بازی بهتر شود.",
                             "امتیاز می‌دهم"}));
    shell.AddMessage(
        Type::UpdateRateAndReview,
        Rating({"emoji/sparkles", "نسخه تازه چطور بود؟",
                "خوشحال می‌شویم نظرت را درباره این نسخه هم بدانیم.",
                "نظر می‌دهم"}));
}

}  // namespace Korvel::Scenes
