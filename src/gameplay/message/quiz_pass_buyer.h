// How the pay-gold message reaches the education dialog, which lies in a later layer.
#pragma once

namespace Korvel::GamePlay::Message {

// Implemented by the script that a PayGoldMessage of type EducationQuizPass carries as its SceneObject.
class QuizPassBuyer {
public:
    // Whether a failed quiz still waits to be passed. No gold is taken otherwise.
    virtual bool CanPassQuiz() const { return true; }
    // Enrols the player.
    virtual void PassQuiz() = 0;

protected:
    ~QuizPassBuyer() = default;
};

}  // namespace Korvel::GamePlay::Message
