// Keeps track of the current environment.
#include "platform/environment.h"

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

Environment* current = nullptr;

}  // namespace

// Remembers the environment that it replaces, so scopes can nest. They must end in the reverse
// order, or the destructor puts back the wrong one.
EnvironmentScope::EnvironmentScope(Environment& environment) : previous_(std::exchange(current, &environment)) {}

EnvironmentScope::~EnvironmentScope() {
    current = previous_;
}

Environment& Env() {
    if (current == nullptr) throw std::logic_error("no environment is set");
    return *current;
}

}  // namespace Platform
