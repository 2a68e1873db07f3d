// The list of subscriptions, which is the same for every kind of signal.
#include "engine/signal.h"

#include <algorithm>
#include <iterator>

namespace Engine::Detail {

// Replaces the shared list on each change instead of editing it, so a raise can go on walking its
// snapshot. Each change also drops the entries of retired owners.
void SignalBase::Add(const Tracked& owner, std::shared_ptr<void> handler) {
    List list = Living();
    list.push_back({owner.Life(), std::move(handler)});
    list_ = std::make_shared<const List>(std::move(list));
}

void SignalBase::Unsubscribe(const Tracked* owner) {
    List list = Living();
    const auto last = std::ranges::find(list.rbegin(), list.rend(), owner->Life(), &Entry::owner);
    // A reverse iterator's base lies one past its element, hence the step before erasing.
    if (last != list.rend()) list.erase(std::next(last).base());
    list_ = std::make_shared<const List>(std::move(list));
}

bool SignalBase::HasSubscribers() const {
    return !Living().empty();
}

SignalBase::List SignalBase::Living() const {
    List list = list_ ? *list_ : List{};
    std::erase_if(list, [](const Entry& entry) { return entry.owner->isRetired; });
    return list;
}

}  // namespace Engine::Detail
