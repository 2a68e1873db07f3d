// Notifications, push and outside pages.
#include "app/plugin_controller.h"

#include <string>
#include <utility>

#include "app/app_test.h"
#include "kit/farsi_text.h"

namespace Korvel {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace FarsiText = Resources::FarsiText;

class PluginControllerTest : public AppTest {
protected:
    // Due times are worked out from the test clock at the moment of the check, so the clock must
    // not move between scheduling a notification and calling this.
    Platform::DateTime In(double seconds) const { return env_.Clock.UtcNow().AddSeconds(seconds); }
    const auto& Pending() const { return env_.Notifications.Pending(); }

    // The order of the calls matters, because the test compares the opened links with a list in
    // the same order.
    static void OpenEveryPage() {
        PluginController& plugin = *PluginController::Instance;
        plugin.OpenTavrinStudioCafebazaarPage();
        plugin.OpenCafebazaarRateAndReviewPage();
        plugin.OpenTelegramChannel();
        plugin.OpenInstagramPage();
        plugin.ShareOnTelegram();
        plugin.OpenNorbraskWebsite();
    }
};

TEST_F(PluginControllerTest, ThreePausesBringThreeRemindersAndAReturnCancelsThem) {
    Away(1);
    Load();
    // Each pause takes the next text and a delay 6 hours longer, so the first is due after 21,600
    // seconds. Returning cancels the pending reminder but does not restart the sequence.
    const std::pair<const char*, int> reminders[] = {{FarsiText::GameOpenNotificationMessage_1, 6},
                                                     {FarsiText::GameOpenNotificationMessage_2, 12},
                                                     {FarsiText::GameOpenNotificationMessage_3, 18}};
    for (const auto& [text, hours] : reminders) {
        stage_->SetPaused(true);
        EXPECT_THAT(Pending(), ElementsAre(FieldsAre("کجایی؟؟؟", text, In(hours * 3600), "Reminder")));
        stage_->SetPaused(false);
        EXPECT_THAT(Pending(), IsEmpty());
    }
    // Another load does not restart the sequence either: after the third reminder a pause
    // schedules nothing.
    Load();
    stage_->SetPaused(true);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(PluginControllerTest, QuittingFromTheBackgroundLeavesOneNoticeOfTheNextOperation) {
    Load();
    StartOperation();
    const std::string text = "عملیات آماده‌سازی شغل " +
                             Game().OperationTaskListViewItems.at(0)->OriginalTitle + " تمام شد";
    // After these 40 seconds the operation's notice is due 400 seconds from the current time.
    Away(40);
    stage_->SetPaused(true);
    stage_->Quit();
    // ElementsAre checks number and order, so pausing and then quitting must leave one notice of
    // the operation, followed by one reminder, with no duplicates.
    EXPECT_THAT(Pending(),
                ElementsAre(FieldsAre("Velmora", text, In(400), "Operation"), FieldsAre(_, _, _, "Reminder")));
}

TEST_F(PluginControllerTest, PushMakesItsChannelOnceRegisteredAndItsFailureStopsNothing) {
    EXPECT_THAT(env_.Push.Channels, IsEmpty());
    // The channel is made in the answer to registration, not at start, so the list is empty until
    // this callback runs.
    env_.Push.Callbacks.OnRegistered();
    EXPECT_EQ(env_.Push.Channels.at(0).Id, "CustomChannel");

    // With push broken, a fresh start must still reach the loading scene and log exactly one
    // failure that mentions push.
    env_.Push.IsBroken = true;
    Start();
    EXPECT_EQ(stage_->SceneName(), "Loading");
    EXPECT_THAT(env_.TakeFailures(), ElementsAre(HasSubstr("push")));
}

TEST_F(PluginControllerTest, PagesOpenOnlyWhenSetAndAFailureIsLogged) {
    OpenEveryPage();
    EXPECT_THAT(env_.Links.Opened, IsEmpty());

    const std::string store = settings_.StorePageAddress = "https://store.example/game";
    // The ampersand must arrive as %26 in the store link; left bare it would end the aid parameter
    // and begin another.
    settings_.StoreAuthorId = "a&b";
    settings_.PackageName = "org.example.game";
    settings_.TelegramChannelName = "news";
    settings_.InstagramPageName = "unused";
    settings_.InstagramPageAddress = "https://pictures.example/";
    settings_.WebsiteAddress = "https://example.org/";
    OpenEveryPage();
    // Both store pages share one web address and one app package and differ in the app link and
    // the last flag. The shared message is matched by its encoded ending, a line break followed by
    // the store address.
    EXPECT_THAT(
        env_.Links.Opened,
        ElementsAre(FieldsAre(store, "com.farsitel.bazaar", "bazaar://collection?slug=by_author&aid=a%26b", false),
                    FieldsAre(store, "com.farsitel.bazaar", "bazaar://details?id=org.example.game", true),
                    FieldsAre("https://t.me/news", "org.telegram.messenger", _, _),
                    FieldsAre("https://pictures.example/", "com.instagram.android", _, _),
                    FieldsAre(HasSubstr(Platform::PercentEncode("\n" + store)), "org.telegram.messenger", _, _),
                    FieldsAre("https://example.org/", "", _, _)));

    env_.Links.IsBroken = true;
    // A failing link must not throw out of its method: all six calls run, and each logs one
    // failure.
    OpenEveryPage();
    EXPECT_EQ(env_.TakeFailures().size(), 6);
}

}  // namespace
}  // namespace Korvel
