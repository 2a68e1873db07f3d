// The desktop's forms of links, notifications and rewarded videos.
#include <string>
#include <system_error>
#include <vector>

#include <gmock/gmock.h>

#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/process.h"
#include "platform/rewarded_video.h"

namespace Platform {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

class PhoneServicesTest : public testing::Test {
protected:
    static DateTime At(int second) { return DateTime::FromUnixSeconds(second); }

    // Every command goes into this list instead of starting a program, so a test can check both
    // what would run and that nothing else did.
    std::vector<Command> launched_;
    Launcher record_ = [this](const Command& command) { launched_.push_back(command); };
};

TEST_F(PhoneServicesTest, OnlyWebAddressesReachTheDesktopEachAsOneArgument) {
    DesktopLinkOpener links(record_);
    for (const char* address : {"", "--help", "/bin/sh", "file:///etc/passwd", "bazaar://details"}) {
        // A refused address must throw before the launcher is called: the list checked below holds
        // the web address alone.
        EXPECT_THROW(links.Open({address}), std::invalid_argument) << address;
    }
    links.Open({"https://example.org/$(id); ls"});
    EXPECT_THAT(launched_, ElementsAre(ElementsAre("xdg-open", "https://example.org/$(id); ls")));
}

TEST_F(PhoneServicesTest, AProgramThatCannotStartIsAnErrorAndNoShellReadsIt) {
    // The whole string is taken as one program name. A shell would split it at the semicolon, run
    // true twice and report no error.
    EXPECT_THROW(Launch({"true; true"}), std::system_error);
}

TEST_F(PhoneServicesTest, ANotificationIsShownOnceWhenDueUnlessCancelled) {
    DesktopNotifications notifications(record_);
    EXPECT_THROW(notifications.Send({.ChannelId = "News"}), std::invalid_argument);
    notifications.RegisterChannel({.Id = "News"});
    // The later one is sent first, so what is shown at 10 depends on the due time and not on the
    // order of sending.
    notifications.Send({"Late", "b", At(20), "News"});
    notifications.Send({"-Early", "a", At(10), "News"});

    notifications.ShowDue(At(9));
    EXPECT_THAT(launched_, IsEmpty());
    notifications.ShowDue(At(10));
    // A second call past the due time must not show it again; the single command expected at the
    // end proves it.
    notifications.ShowDue(At(11));
    EXPECT_THAT(notifications.Pending(), ElementsAre(testing::Field(&Notification::FireTime, At(20))));

    notifications.CancelAll();
    notifications.ShowDue(At(30));
    EXPECT_THAT(notifications.Pending(), IsEmpty());
    // The "--" ends the options, so a title that starts with a dash is read as text.
    EXPECT_THAT(launched_, ElementsAre(ElementsAre("notify-send", _, _, "--", "-Early", "a")));
}

TEST_F(PhoneServicesTest, AVideoRewardsOnceAndOnlyWhenWatchedToItsEnd) {
    TimedRewardedVideo video;
    std::string rewards;
    video.Show("zone", [&] { rewards += "closed "; });
    video.Advance(TimedRewardedVideo::LengthSeconds - 1);
    video.Close();
    // Time that passes after an early close must not bring the reward.
    video.Advance(60);

    video.Show("zone", [&] { rewards += "watched "; });
    video.Advance(TimedRewardedVideo::LengthSeconds - 1);
    // A request during a showing changes nothing: one second is still left, and the first callback
    // is the one that runs.
    video.Show("zone", [&] { rewards += "second "; });
    EXPECT_EQ(video.SecondsLeft(), 1);
    EXPECT_EQ(rewards, "");
    video.Advance(1);
    video.Advance(60);
    EXPECT_FALSE(video.IsShowing());
    EXPECT_EQ(rewards, "watched ");
}

}  // namespace
}  // namespace Platform
