// The status bar, the menu, the messages and the two notices.
#include "gameplay/message/message_controller.h"
#include "play/screens/all_screens.h"

namespace Testing {
namespace {

using namespace Korvel;
using GamePlay::Views;
using Type = MessageViewType;

// Builds the test screens of the status bar, the menu, the notices and the message dialogs.
// Message and Explanation turn an enum value into a screen whose name comes from that value and
// whose function shows the dialog directly, without playing up to it. MakeRich prepares a wealthy
// player for the screens that should show large numbers.
void MakeRich(GameTest&) {
    // Takes the last account in the list as the largest, so this relies on the list's order and on
    // it not being empty.
    const BankAccountPtr largest = Game().GetAllBankAccounts(CountryType::Iran).back();
    Game().UpdatePlayer({.takeBankAccountId = largest->BankAccountId, .isTakeBankAccount = true});
    Game().UpdatePlayer({.nickname = "محمدحسین شمشکی"});
    Game().UpdatePlayer({.paperKorvelCount = 1250, .goodGradeCount = 480});
    // The capacity is read after the bank account has been taken, so the cash ends one below the
    // full safe with that account counted.
    Drive::SetCash(Game().Player.TotalKorvelSafeCapacity() - 1);
    Drive::SetGold(125'000);
    Drive::SetLevel(20);
}

// The payload is a function, called only when the screen opens. CountryLaunchConfirm needs this,
// since it asks the game for a country, which must not happen while the list is being built.
Screen Message(
    Type type, const std::function<std::any()>& payload = [] { return std::any(); }) {
    return {"Message" + EnumHelper::GetEnumName(type), [=](GameTest&) { Views().ShowMessage(type, payload()); }};
}

Screen Explanation(MessageInformationType topic) {
    return {"Information" + EnumHelper::GetEnumName(topic), [=](GameTest&) {
                DataObject::MessageInformation information;
                information.MessageInformationType = topic;
                // Of the topics, only the event's terms of use are shown as a yes-or-no question.
                information.IsYesNoQuestion = topic == MessageInformationType::TermOfUseEvent;
                Views().ShowMessage(Type::Information, information);
            }};
}

// The std::any holds a copy of the notification, and whoever reads it must cast to exactly this
// type.
std::any Gift() {
    DataObject::KorvelNotification gift;
    gift.Title = "عیدی امسال";
    gift.Text = "سال نو مبارک! این هم عیدی تو";
    gift.Korvel = 123'456'789;
    return gift;
}

std::any Question() {
    DataObject::ConfirmMessage question;
    question.TextValue = "ریست و شروع مجدد بازی";
    return question;
}

// Held as an int. A cast out of std::any must name the exact type, so writing this as a 64-bit
// literal would change what the reader has to ask for.
std::any Reward() {
    return 12'500;
}

LIST_SCREENS(Shell,
             {
                 {"HomeEmpty", [](GameTest&) {}},
                 {"StatusRich",
                  [](GameTest& game) {
                      MakeRich(game);
                      game.Wait(2);
                  }},
                 {"StatusPenniless", [](GameTest&) { Drive::SetCash(0); }},
                 {"Menu", [](GameTest& game) { game.Tap("Status/Menu"); }},
                 {"Video", [](GameTest&) { VideoAdsController::Instance->Play(VideoAdsPlacementType::StoreFreeGold); }},
                 {"SafeIsFull",
                  [](GameTest& game) {
                      MakeRich(game);
                      Views().ShowKorvelSafeCapacityIsFullDialog();
                  }},
                 {"WelcomeBack",
                  [](GameTest& game) {
                      // 400 hours away, or 16 days and 16 hours. MakeRich comes after the return,
                      // so the cash, gold and level are the ones it sets, whatever the absence has
                      // added.
                      game.ComeBack(400 * 3600);
                      MakeRich(game);
                      Views().ShowReturnDialog();
                  }},
                 Message(Type::NotEnoughCash),
                 Message(Type::ProfileInformationSaved),
                 Message(Type::ProfileEditCancel),
                 Message(Type::KorvelNotification, Gift),
                 Message(Type::InternetConnectionError),
                 Message(Type::WebServiceResultError),
                 Message(Type::AddNewOperation),
                 Message(Type::RateAndReview),
                 Message(Type::Exit),
                 Message(Type::CountryLaunchConfirm, [] { return Game().GetCountryByType(CountryType::Emirate); }),
                 Message(Type::Confirm, Question),
                 Message(Type::TelegramShare, Reward),
                 Message(Type::AdVideo),
                 Message(Type::TelegramChannelJoin, Reward),
                 Message(Type::InstagramFollow, Reward),
                 Message(Type::UpdateRateAndReview),
                 Explanation(MessageInformationType::Profile),
                 Explanation(MessageInformationType::KorvelSafeCapacity),
                 Explanation(MessageInformationType::Level),
                 Explanation(MessageInformationType::IncomeExperience),
                 Explanation(MessageInformationType::EventHelpText),
                 Explanation(MessageInformationType::EventDateIsWrong),
                 Explanation(MessageInformationType::TermOfUseEvent),
             });

}  // namespace
}  // namespace Testing
