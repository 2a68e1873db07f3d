// An event whose subscriptions end with their owners.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace Engine {
namespace Detail {

// All of a signal that does not depend on its arguments, so that it is compiled once.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): a no-op
    ~SignalBase() = default;

    // Ends the owner's latest subscription.
    void Unsubscribe(const Tracked* owner);
    void Clear() { list_.reset(); }
    bool HasSubscribers() const;

protected:
    struct Entry {
        std::shared_ptr<Life> owner;
        // A std::function of the signal's arguments.
        std::shared_ptr<void> handler;
    };
    using List = std::vector<Entry>;

    void Add(const Tracked& owner, std::shared_ptr<void> handler);
    std::shared_ptr<const List> Snapshot() const { return list_; }

private:
    List Living() const;

    std::shared_ptr<const List> list_;
};

}  // namespace Detail

// Handlers run in the order in which they subscribed. A raise calls those that were there when it began, less any
// whose owner has died since. A handler's exception reaches the raiser. A copy starts without subscribers.
template <class... Args>
class Signal : public Detail::SignalBase {
public:
    // The handler is a callable or a method of the owner. It takes either all of the arguments or none.
    template <std::derived_from<Tracked> Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Subscribe(owner, std::bind_front(handler, owner));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            Add(*owner, std::make_shared<Function>(Function(std::move(handler))));
        } else {
            Subscribe(owner, [handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    void operator()(Args... args) const {
        // The snapshot also keeps the handlers alive should one of them destroy this signal.
        const auto snapshot = Snapshot();
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (!entry.owner->isRetired) (*static_cast<Function*>(entry.handler.get()))(args...);
        }
    }

private:
    using Function = std::function<void(Args...)>;
};

}  // namespace Engine
