// Draws the questions of a quiz, from the packaged file or from the event's world.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "kit/resources.h"
#include "model/facade/data_object_controller.h"
#include "model/facade/helpers.h"
#include "model/stores/event_world.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/random.h"

namespace Korvel::DataObject {
namespace {

// A missing key keeps its default.
QuizQuestionPtr ReadQuestion(const nlohmann::json& json) {
    // A missing key is harmless, but a key that is present with a value of the wrong type makes
    // value() throw.
    auto question = std::make_shared<EducationQuizQuestion>();
    question->Id = json.value("Id", 0);
    question->Category = json.value("Category", question->Category);
    question->Level = json.value("Level", question->Level);
    question->Title = json.value("Title", "");
    // Without an Answers key the loop runs over an empty array and the question has no answers.
    for (const auto& row : json.value("Answers", nlohmann::json::array())) {
        auto& answer = question->Answers.emplace_back();
        answer.Id = row.value("Id", 0);
        answer.Title = row.value("Title", "");
        answer.IsTrue = row.value("IsTrue", false);
    }
    return question;
}

// Throws when the text is not valid JSON or has no Questions key.
EducationQuiz ReadPackagedQuiz() {
    const std::string name = std::string(Resources::Korvel::EducationQuestionFileName) + ".json";
    const auto json = nlohmann::json::parse(Platform::ReadFile(Platform::Env().AssetFolder / name));
    EducationQuiz quiz;
    for (const auto& row : json.at("Questions")) quiz.Questions.push_back(ReadQuestion(row));
    return quiz;
}

}  // namespace

// Reads the file at most once per controller and does nothing during an event. Calling it early
// spares the first quiz the reading.
void DataObjectController::PrepareQuizzes() {
    if (!World() && !packagedQuiz_) packagedQuiz_ = ReadPackagedQuiz();
}

std::vector<QuizQuestionPtr> DataObjectController::GetEducationQuizQuestions(const Education& education) {
    std::vector<QuizQuestionPtr> questions;
    if (World()) {
        questions = World()->GetEducationQuizQuestions(education.EventEducationQuestionCategoryId,
                                                       education.EventEducationQuestionLevelId);
    } else {
        // Must come before the dereference below, as the quiz may not have been read yet.
        PrepareQuizzes();
        questions = Where(packagedQuiz_->Questions, [&](const QuizQuestionPtr& question) {
            return question->Category == education.QuestionCategory && question->Level == education.QuestionLevel;
        });
    }
    // Shuffling comes before the cut; otherwise each quiz would get the same first questions.
    Platform::Env().Random->Shuffle(questions);
    // Clamping keeps resize from adding null questions: 10 wanted from 7 found gives 7, and a
    // negative count gives none.
    questions.resize(std::clamp(education.QuestionCount, 0, static_cast<int>(questions.size())));
    return questions;
}

}  // namespace Korvel::DataObject
