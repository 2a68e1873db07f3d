// A cache that keeps within a budget by dropping what was used longest ago.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace Platform {

// A value tells its own cost with `Bytes()`.
template <class Key, class Value>
class LruCache {
public:
    void SetBudget(std::size_t bytes) { budget_ = bytes; }

    // The value of the key, made on demand. It stays valid until the next call, even when it exceeds the budget.
    template <class Make>
    Value& Get(const Key& key, Make&& make) {
        if (const auto found = places_.find(key); found != places_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return entries_.front().second;
        }
        Value& value = entries_.emplace_front(key, make()).second;
        places_.emplace(key, entries_.begin());
        used_ += value.Bytes();
        while (used_ > budget_ && entries_.size() > 1) {
            used_ -= entries_.back().second.Bytes();
            places_.erase(entries_.back().first);
            entries_.pop_back();
        }
        return value;
    }

    void Clear() {
        places_.clear();
        entries_.clear();
        used_ = 0;
    }

private:
    using Entries = std::list<std::pair<Key, Value>>;

    Entries entries_;
    std::map<Key, typename Entries::iterator> places_;
    std::size_t budget_ = 0;
    std::size_t used_ = 0;
};

}  // namespace Platform
