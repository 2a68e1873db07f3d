// Where caught failures go: to standard error, and to the driver or test that is watching.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

void ReportFailure(std::string_view message);

// Hears every reported failure for as long as it lives.
class FailureListener {
public:
    explicit FailureListener(std::function<void(std::string_view)> hear);
    ~FailureListener();
    FailureListener(const FailureListener&) = delete;
    FailureListener& operator=(const FailureListener&) = delete;

private:
    friend void ReportFailure(std::string_view message);
    std::function<void(std::string_view)> hear_;
};

// Runs the action and reports what it throws, so that the frame goes on. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
        return false;
    }
}

}  // namespace Platform
