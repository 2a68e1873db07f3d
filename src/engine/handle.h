// Checked references to things that may die first.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {

class Tracked;

namespace Detail {

// Outlives its target, so that handles can see that the target is gone.
struct Life {
    Tracked* target = nullptr;
    bool isRetired = false;
};

// While a tree is cloned, lists every handle that is copied, so that it can be pointed at the clone's parts.
inline std::vector<std::shared_ptr<Life>*>* copiedHandles = nullptr;

}  // namespace Detail

// Base of whatever can be the target of a handle or the owner of a subscription. A copy has a life of its own.
class Tracked {
public:
    Tracked() : life_(std::make_shared<Detail::Life>(Detail::Life{this})) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): a no-op
    virtual ~Tracked() { *life_ = {nullptr, true}; }

    // True from the moment of being told to die: its subscriptions have ended, though it can still be read.
    bool IsRetired() const { return life_->isRetired; }
    const std::shared_ptr<Detail::Life>& Life() const { return life_; }

protected:
    void Retire() { life_->isRetired = true; }

private:
    std::shared_ptr<Detail::Life> life_;
};

// Turns empty when its target dies. Going through an empty handle throws instead of touching freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : life_(target ? target->Life() : nullptr) {}
    template <std::derived_from<T> U>
    Handle(U& target) : life_(target.Life()) {}
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    Handle(const Handle& other) : life_(other.life_) {
        if (Detail::copiedHandles) Detail::copiedHandles->push_back(&life_);
    }
    Handle& operator=(const Handle&) = default;
    ~Handle() {
        if (Detail::copiedHandles) std::erase(*Detail::copiedHandles, &life_);
    }

    T* Get() const { return life_ ? static_cast<T*>(life_->target) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("an empty handle was used");
        return *Get();
    }

    explicit operator bool() const { return life_ && life_->target; }
    // False also for a target that is only waiting for the end of the frame to be freed.
    bool IsAlive() const { return life_ && !life_->isRetired; }
    bool operator==(const Handle& other) const { return life_ == other.life_ || (!*this && !other); }

private:
    std::shared_ptr<Detail::Life> life_;
};

}  // namespace Engine
