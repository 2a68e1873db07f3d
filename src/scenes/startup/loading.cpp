// The splash and loading scenes, and the wording of the start-up messages.
#include "app/splash_controller.h"
#include "kit/farsi_text.h"
#include "online/web/server_controller.h"
#include "scenes/startup/startup.h"
#include "startup/loading_controller.h"
#include "startup/view_controller.h"

namespace Korvel::Scenes {
namespace {

using namespace Loading;
using namespace Loading::Message;

// Both scenes show this, so the player sees one screen.
Node TitleScreen(Handle<Engine::Panel>& progress) {
    // The handle passed in is an output: Bar fills it, and the caller decides whether a script
    // gets to move the bar.
    constexpr TextStyle name{
        .Size = 76, .Weight = Engine::FontWeight::Bold, .Color = Colors::White, .Alignment = Align::Centre};
    return SceneRoot(Colors::Night)
        .Holds({
            NightSky(),
            Column({
                       Picture("art/icon", 300),
                       Label(Resources::FarsiText::Velmora, name).Named("Name"),
                       Label("از جیب خالی تا پولدارترین آدم شهر", Styles::Title).Colored(Colors::Gold).TextCentred(),
                       Node().Height(56),
                       Bar(progress, Colors::Gold, Colors::NightTrack).Width(280),
                   })
                .Named("Title")
                .Gap(0)
                .Pad({.Bottom = 130})
                .AlignY(Align::Centre),
        });
}

// Whether a dead end has a button for starting over. Useless is for a game that cannot be saved,
// where a new start would meet the same trouble.
enum class Reset { Offered, Useless };

// Builds a message that the player cannot get past: it offers to exit and, at most, to reset. With
// Useless, nothing is bound to ResetAndReopenObject, so code in DeadEnd cannot count on that
// button being there.
Node Stop(std::string picture, std::string_view title, std::string_view text, Reset reset) {
    const Node node;
    auto& message = node.Add<DeadEnd>();
    Nodes buttons{Button("Exit", message.ExitAndReopenObject, Looks::Blue, "خروج")};
    if (reset == Reset::Offered)
        buttons.push_back(Button("Reset", message.ResetAndReopenObject, Looks::Plain, "شروع از اول"));
    return MessageFrame(node, std::move(picture), title, {MessageText(text)}, buttons);
}

Node ResetQuestion() {
    const Node node;
    auto& message = node.Add<ResetAndExitConfirm>();
    // The heading is a text bound to ValueTextMesh, so its wording comes from the script, while
    // the warning that progress will be wiped is fixed here.
    return MessageFrame(node, "emoji/warning", "",
                        {
                            Text(message.ValueTextMesh, Styles::Heading).Named("Title").TextCentred(),
                            MessageText(std::string(Resources::FarsiText::HamePishraftPakMishavad) + "\nمطمئنی؟"),
                        },
                        {Button("Yes", message.YesObject, Looks::Red, "بله، پاک کن"),
                         Button("No", message.NoObject, Looks::Plain, "نه")});
}

// One layout serves both kinds of update. It holds the note that the new version must be installed
// as well as the button to carry on without it, which do not belong together. Update has a handle
// to each, so it can leave the one that fits.
Node NewVersion() {
    const Node node;
    auto& message = node.Add<Update>();
    return MessageFrame(
        node, "emoji/rocket", "نسخه تازه رسید",
        {
            MessageText(
                "بازی را به‌روز کن تا از تازه‌ها جا نمانی.\nپیشرفتت سر جایش می‌ماند."),
            Label("برای ادامه بازی باید نسخه تازه را نصب کنی", Styles::Warning)
                .Named("Forced")
                .TextCentred()
                .Bind(message.ForcedNoteObject),
        },
        {Button("Update", message.UpdateObject, Looks::Green, "به‌روزرسانی"),
         Button("Continue", message.ContinueObject, Looks::Plain, "ادامه بازی")});
}

Node Messages(ViewController& views) {
    using Type = LoadingMessageViewType;
    // Pairs each message with its type, and the loop below takes both the object's name and its
    // slot from that type. A new message needs just one more entry here.
    const std::pair<Type, Node> messages[] = {
        {Type::GameDateWrong,
         Stop(
             "emoji/alarm-clock", "ساعت دستگاه عقب رفته",
             "تاریخ و ساعت دستگاهت از آخرین باری که بازی کردی عقب‌تر است.\nدرستش کن و بازی را دوباره باز کن.",
             Reset::Offered)},
        {Type::LoadFailed,
         Stop(
             "emoji/floppy-disk", "بازی باز نشد",
             "بازی ذخیره‌شده‌ات خوانده نشد.\nخارج شو و دوباره امتحان کن؛ اگر باز هم نشد، از اول شروع کن.",
             Reset::Offered)},
        {Type::SaveFailed,
         Stop(
             "emoji/floppy-disk", "بازی ذخیره نمی‌شود",
             "حافظه دستگاه پر است یا بازی اجازه نوشتن در پوشه‌اش را ندارد.\nدرستش کن و بازی را دوباره باز کن.",
             Reset::Useless)},
        {Type::ResetAndExitConfirm, ResetQuestion()},
        {Type::Update, NewVersion()},
    };
    const Node layer("Messages");
    // Must come before the loop, which reaches MessageViews through this handle.
    views.MessageControllerObject = layer.Add<MessageController>();
    for (const auto& [type, message] : messages) {
        layer.Holds({message.Named(std::string(EnumHelper::GetEnumName(type)))
                         .Bind(views.MessageControllerObject->MessageViews[type])});
    }
    return layer;
}

Node Dialogs(ViewController& views) {
    const Node layer("Dialogs");
    views.DialogControllerObject = layer.Add<Loading::Dialog::DialogController>();
    const Node node("Return");
    auto& dialog = node.Add<Controls::DialogBase>();
    // The slot takes the dialog script itself, where the message slots are bound to nodes. The
    // script must therefore be on the node by now, though its title and close button are filled in
    // afterwards, when the frame is built.
    views.DialogControllerObject->DialogViews[LoadingDialogViewType::Return] = dialog;
    const Node title = Label("خوش برگشتی", Styles::Heading).Bind(dialog.TitleTextMesh);
    return layer.Holds({DialogFrame(node, Picture("emoji/waving-hand", 60), title, dialog.CloseButtonObject,
                                    {MessageText("جایت خالی بود!")})});
}

}  // namespace

Node SplashScene() {
    // Dropped when the function returns, and not given to SplashController, so the splash bar
    // stays as it was first drawn. It is there so that the picture matches the loading scene.
    Handle<Engine::Panel> unmoved;
    const Node root = TitleScreen(unmoved);
    root.Add<SplashController>();
    return root;
}

Node LoadingScene() {
    Handle<Engine::Panel> progress;
    // TitleScreen fills this before LoadingController receives it below. In the other order the
    // controller would hold an empty handle and the bar would not move.
    const Node root = TitleScreen(progress);
    root.Add<Server::ServerController>();
    auto& views = root.Add<ViewController>();
    root.Add<LoadingController>().ProgressFillObject = progress;
    // Both calls fill fields of views, which is why it is added first. Holds appends to the title
    // screen's children, so the dialogs lie over the title and the messages over the dialogs.
    return root.Holds({Dialogs(views), Messages(views)});
}

}  // namespace Korvel::Scenes
