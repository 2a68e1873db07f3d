// Passes caught failures on.
#include "platform/failures.h"

#include <iostream>
#include <utility>
#include <vector>

namespace Platform {
namespace {

// Not owned: each listener adds itself when built and erases itself when destroyed.
std::vector<FailureListener*> listeners;

}  // namespace

void ReportFailure(std::string_view message) {
    std::cerr << "velmora: " << message << '\n';
    // A callback must not create or destroy a listener, since changing the vector would invalidate
    // this loop.
    for (const FailureListener* listener : listeners) listener->hear_(message);
}

FailureListener::FailureListener(std::function<void(std::string_view)> hear) : hear_(std::move(hear)) {
    listeners.push_back(this);
}

FailureListener::~FailureListener() {
    std::erase(listeners, this);
}

}  // namespace Platform
