// A new player registers.
#include "support/game_test.h"

namespace Testing {
namespace {

using namespace Korvel;

class Registration : public GameTest {
protected:
    void SetUp() override { StartAtRegistration(); }

    std::vector<std::string> Music() {
        std::vector<std::string> names;
        for (const auto& sound : Driver().Audio().Playing()) {
            if (sound.Loop) names.push_back(sound.Clip.stem().string());
        }
        return names;
    }
};

TEST_F(Registration, StoresTheNicknameAndGenderAndOpensTheGame) {
    EXPECT_THAT(Music(), testing::ElementsAre("Register"));
    Fill("Register/Nickname", "سارا جان");
    Tap("Register/Female");
    Tap("Register/Next");
    EXPECT_EQ(State().View, "Home");
    EXPECT_THAT(Music(), testing::ElementsAre("Iran"));

    ComeBack();
    EXPECT_EQ(State().View, "Home");
    EXPECT_TRUE(HasText("سارا جان"));
    EXPECT_EQ(Game().Player.GenderType, GenderType::Female);
    EXPECT_EQ(Game().Player.AvatarId, PlayerDefaults().DefaultWemenAvatarId);
}

TEST_F(Registration, NeedsANicknameButNoChoiceOfGender) {
    EXPECT_FALSE(CanTap("Register/Next"));
    Fill("Register/Nickname", "ع");
    EXPECT_TRUE(CanTap("Register/Next"));
    EXPECT_FALSE(HasText("یک نام بنویس"));
    Fill("Register/Nickname", "");
    EXPECT_FALSE(CanTap("Register/Next"));
    EXPECT_TRUE(HasText("یک نام بنویس"));

    Fill("Register/Nickname", "علی");
    Tap("Register/Next");
    EXPECT_TRUE(State().IsRegistered);
    EXPECT_EQ(Game().Player.GenderType, GenderType::Male);
    EXPECT_EQ(Game().Player.AvatarId, PlayerDefaults().DefaultMenAvatarId);
}

}  // namespace
}  // namespace Testing
