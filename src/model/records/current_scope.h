// Makes an object the current one of its type for as long as a scope lives.
#pragma once

#include <vector>

namespace Korvel {

// The newest living scope wins. Scopes may end in any order, since a replacement is built before the old one goes.
template <class T>
class CurrentScope {
public:
    explicit CurrentScope(T& object) : object_(&object) { Scopes().push_back(this); }
    ~CurrentScope() { std::erase(Scopes(), this); }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

    // Null outside every scope.
    static T* Get() { return Scopes().empty() ? nullptr : Scopes().back()->object_; }

private:
    static std::vector<const CurrentScope*>& Scopes() {
        static std::vector<const CurrentScope*> scopes;
        return scopes;
    }

    T* object_;
};

}  // namespace Korvel
