// An event whose subscriptions end with their owners.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace Engine {

// Handlers run in the order in which they subscribed. A raise calls those that were there when it began, less any
// whose owner has died since. A handler's exception reaches the raiser. A copy starts without subscribers.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Signal() = default;

    // The handler is a callable or a method of the owner. It takes either all of the arguments or none.
    template <std::derived_from<Tracked> Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Subscribe(owner, std::bind_front(handler, owner));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            Add(*owner, std::move(handler));
        } else {
            Add(*owner, [handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    // Ends the owner's latest subscription.
    void Unsubscribe(const Tracked* owner) {
        List list = Living();
        const auto last =
            std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) { return entry->owner == owner->Life(); });
        if (last != list.rend()) list.erase(std::next(last).base());
        list_ = std::make_shared<const List>(std::move(list));
    }

    void Clear() { list_.reset(); }
    bool HasSubscribers() const { return !Living().empty(); }

    void operator()(Args... args) const {
        // The snapshot also keeps the handlers alive should one of them destroy this signal.
        const auto snapshot = list_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (!entry->owner->isRetired) entry->handler(args...);
        }
    }

private:
    struct Entry {
        std::shared_ptr<Detail::Life> owner;
        std::function<void(Args...)> handler;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    List Living() const {
        List list = list_ ? *list_ : List{};
        std::erase_if(list, [](const auto& entry) { return entry->owner->isRetired; });
        return list;
    }

    void Add(const Tracked& owner, std::function<void(Args...)> handler) {
        List list = Living();
        list.push_back(std::make_shared<Entry>(Entry{owner.Life(), std::move(handler)}));
        list_ = std::make_shared<const List>(std::move(list));
    }

    std::shared_ptr<const List> list_;
};

}  // namespace Engine
