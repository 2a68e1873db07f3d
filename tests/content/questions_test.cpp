// What the quiz demands of assets/Questions.json.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/survives_fa.h"
#include "kit/enum_helper.h"
#include "model/enums/education.h"
#include "platform/files.h"
#include "platform/utf8.h"

namespace Korvel {
namespace {

using Tavrin::Core::EnumHelper::GetAttribute;

// Reads the question file beside the executable and checks its structure, the spread of right
// answers, the driving rules and the wording. The tests share no state: each call parses the file
// again and returns its own copy of the array. A missing key makes `at` throw, which fails the
// test that asked for it.
nlohmann::json Questions() {
    return nlohmann::json::parse(Platform::ReadFile(Platform::ExecutableFolder() / "assets/Questions.json"))
        .at("Questions");
}

TEST(Questions, EachHasFourDifferentAnswersOfWhichOneIsRight) {
    std::set<int> ids;
    std::set<int> answerIds;
    std::set<std::string> titles;
    for (const auto& question : Questions()) {
        const std::string title = question.at("Title");
        SCOPED_TRACE(title);
        EXPECT_TRUE(ids.insert(question.at("Id").get<int>()).second);
        EXPECT_TRUE(titles.insert(title).second);
        // An enum can hold a number that no enumerator names, so the lookup of its attribute is
        // what catches an unknown category or level.
        EXPECT_TRUE(GetAttribute(question.at("Category").get<EducationQuestionCategory>()));
        EXPECT_TRUE(GetAttribute(question.at("Level").get<EducationQuestionLevel>()));

        // Renewed for each question: answer ids are unique across the file, but an answer's text
        // only within its question.
        std::set<std::string> answers;
        int rightCount = 0;
        for (const auto& answer : question.at("Answers")) {
            EXPECT_TRUE(answerIds.insert(answer.at("Id").get<int>()).second);
            EXPECT_TRUE(answers.insert(answer.at("Title").get<std::string>()).second);
            rightCount += answer.at("IsTrue").get<bool>();
        }
        EXPECT_EQ(answers.size(), 4u);
        EXPECT_EQ(rightCount, 1);
    }
}

// The quiz shows the answers in their stored order, so always touching the same one must not pass it.
TEST(Questions, EverySubjectHasEnoughAndVariesTheRightAnswersPlace) {
    std::map<std::pair<int, EducationQuestionLevel>, std::array<int, 4>> rightPlaces;
    for (const auto& question : Questions()) {
        auto& counts =
            rightPlaces[{question.at("Category").get<int>(), question.at("Level").get<EducationQuestionLevel>()}];
        for (std::size_t place = 0; place < counts.size(); ++place) {
            counts[place] += question.at("Answers").at(place).at("IsTrue").get<bool>();
        }
    }
    EXPECT_GE(rightPlaces.size(), 12u);
    for (const auto& [subject, counts] : rightPlaces) {
        SCOPED_TRACE(testing::PrintToString(subject));
        const int total = counts[0] + counts[1] + counts[2] + counts[3];
        EXPECT_GE(total, subject.second == EducationQuestionLevel::Simple ? 20 : 12);
        // The division rounds down: of 20 questions at most 6 may have their right answer in the
        // same place, of 12 at most 4.
        EXPECT_LE(std::ranges::max(counts), total / 3);
    }
}

// Every country's driving test draws from the one subject, so no question of it may hold in one country only.
TEST(Questions, TheDrivingRulesAskedHoldInEveryCountry) {
    for (const auto& question : Questions()) {
        if (question.at("Category").get<EducationQuestionCategory>() != EducationQuestionCategory::AieenNamehMashin)
            continue;
        std::string texts = question.at("Title");
        // The blank between texts keeps the end of one and the start of the next from forming a
        // country's name.
        for (const auto& answer : question.at("Answers")) texts += " " + answer.at("Title").get<std::string>();
        for (const char* country : {"ایران", "ترکیه", "امارات"})
            EXPECT_EQ(texts.find(country), std::string::npos) << texts;
    }
}

TEST(Questions, TextsAreShortAndKeepTheirOrderWhenShaped) {
    // Shows first that the checker refuses bad texts. In the first, the run before the Persian
    // letters is "3 ", which lacks a blank in front; " Give up " fails for the blank inside it.
    for (const char* scrambled :
         {"3 ضلع", "سال 1400؟", "سال ۱۴۰۰", "یک, دو", "موجودي", "كار", "واژه Give up چیست", "نه (بله) نه"}) {
        EXPECT_FALSE(SurvivesFa(scrambled)) << scrambled;
    }
    const auto check = [](const std::string& text, std::size_t longest) {
        // SurvivesFa accepts an empty text, so emptiness needs a check of its own.
        EXPECT_FALSE(text.empty());
        EXPECT_LE(Platform::Utf8Length(text), longest) << text;
        EXPECT_TRUE(SurvivesFa(text)) << text;
    };
    for (const auto& question : Questions()) {
        // The player has ten seconds to read the question and its answers.
        const std::string title = question.at("Title");
        check(title, 60);
        // SurvivesFa also accepts a text that is all Latin; the Persian question mark rules that
        // out for titles, while answers may be Latin.
        EXPECT_TRUE(title.ends_with("؟")) << title;
        for (const auto& answer : question.at("Answers")) check(answer.at("Title"), 30);
    }
}

}  // namespace
}  // namespace Korvel
