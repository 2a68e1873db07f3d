// The questions of an education's quiz, and its outcome.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/enums/education.h"
#include "model/records/data_object.h"
#include "model/records/tuning.h"

namespace Korvel::DataObject {

// Plain records for the questions and their answers, plus a result that derives pass or fail and a
// price from counts set from outside. Nothing here tallies the answers against IsTrue.
struct EducationQuizQuestionAnswer : DataObjectBase {
    using DataObjectBase::DataObjectBase;

    int Id = 0;
    std::string Title;
    bool IsTrue = false;
};

struct EducationQuizQuestion : DataObjectBase {
    using DataObjectBase::DataObjectBase;

    int Id = 0;
    EducationQuestionCategory Category{};
    int EventCategoryId = 0;
    std::string EventCategoryName;
    EducationQuestionLevel Level{};
    std::string Title;
    std::vector<EducationQuizQuestionAnswer> Answers;
};

struct EducationQuiz {
    std::vector<QuizQuestionPtr> Questions;
};

struct EducationQuizResult : DataObjectBase {
    int TrueAnswerCount = 0;
    int FalseAnswerCount = 0;
    int CorrentAnswerCountToPass = 0;
    // The price of passing after all, before the cap.
    int AskedGoldCount = 0;

    // Wrong answers play no part, and reaching the count exactly is enough: with 7 needed, 7
    // passes and 6 fails.
    bool IsPass() const { return TrueAnswerCount >= CorrentAnswerCountToPass; }
    // Reads the cap at each call, so it follows the current catalogue. With the default cap of
    // 250, 400 becomes 250 and 120 stays.
    int FailFinishGoldCount() const { return std::min(AskedGoldCount, Tuning().MaxEducationQuizFinishGoldCount); }
};

}  // namespace Korvel::DataObject
