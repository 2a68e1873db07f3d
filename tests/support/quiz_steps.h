// Steps through the education dialog and its quiz.
#pragma once

#include <any>
#include <stdexcept>

#include "screens/education/education_detail.h"
#include "support/offer_steps.h"

namespace Testing {

inline ListRow& RowOf(const Korvel::DataObject::Education& degree) {
    return RowOf(degree, &Korvel::DataObject::Education::EducationId);
}

inline void OpenOffer(GameTest& game, const Korvel::DataObject::Education& degree) {
    game.OpenMenuEntry("Education");
    TapRowTitled(game, degree.EducationLevelCategoryName());
    TapRow(game, RowOf(degree));
}

// The first degree here that needs no other, with a quiz or without.
inline Korvel::EducationPtr FirstDegree(bool hasQuiz) {
    for (const auto& degree : Korvel::Game().GetAllEducations(Korvel::Game().PlayerCountryType())) {
        if (degree->HasQuestion == hasQuiz && degree->PrerequisiteEducations.empty()) return degree;
    }
    throw std::runtime_error("there is no such degree");
}

// From the degree's information to the count-down.
inline void PayForQuiz(GameTest& game) {
    game.Tap("TakeQuiz");
    game.Tap("Rules/Start");
}

inline void AwaitFirstQuestion(GameTest& game) {
    if (!game.WaitUntil([&] { return game.CanTap("Questions/Next"); })) throw std::runtime_error("no question comes");
}

inline Korvel::GamePlay::Dialog::Education::QuizQuestions& Quiz() {
    return SceneScript<Korvel::GamePlay::Dialog::Education::QuizQuestions>();
}

inline void ChooseAnswer(GameTest& game, bool isRight) {
    using Answer = Korvel::DataObject::EducationQuizQuestionAnswer;
    for (const auto& item : Quiz().QuizQuestionAnswerRadioButtonObject->RadioButtonItems) {
        if (std::any_cast<const Answer&>(item->RadioButtonItemDataObject.Object).IsTrue == isRight) {
            return game.Tap(item->GetObject().Path());
        }
    }
}

// From the degree's information to the result, with so many right answers and the rest wrong.
inline void SitQuiz(GameTest& game, int rightCount) {
    PayForQuiz(game);
    AwaitFirstQuestion(game);
    // Each question takes no answer for its first moments.
    while (game.WaitUntil([&] { return game.CanTap("Questions/Next"); }, 1)) {
        ChooseAnswer(game, rightCount-- > 0);
        game.Tap("Questions/Next");
        game.Settle();
    }
}

}  // namespace Testing
