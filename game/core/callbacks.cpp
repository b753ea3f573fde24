// Completable: subscription slots, the invoke pass and the never-completing instance.
#include "game/core/callbacks.hpp"

namespace terrarch::core {

namespace {

class EmptyCompletable final : public ICompletable {
public:
    void Subscribe(std::function<void()> /*action*/) override {}
};

}  // namespace

ICompletable& Completable::Empty() {
    static EmptyCompletable empty;
    return empty;
}

void Completable::Subscribe(std::function<void()> action) {
    if (lastIndex_ >= static_cast<std::int32_t>(actions_.size())) actions_.emplace_back();
    actions_[static_cast<std::size_t>(lastIndex_)] = std::move(action);
    ++lastIndex_;
}

void Completable::Invoke() {
    for (std::int32_t i = 0; i < lastIndex_; ++i) {
        // The callback is moved out while it runs: a subscription made by it may reallocate the slots.
        const auto slot = static_cast<std::size_t>(i);
        std::function<void()> action = std::move(actions_[slot]);
        const std::uint32_t clearingsBefore = clearings_;
        struct PutBack {
            Completable& self;
            std::function<void()>& action;
            std::size_t slot;
            std::uint32_t clearingsBefore;
            ~PutBack() {
                if (self.clearings_ == clearingsBefore) self.actions_[slot] = std::move(action);
            }
        } putBack{*this, action, slot, clearingsBefore};
        action();
    }
    Clear();
}

void Completable::Clear() {
    for (auto& action : actions_)
        action = nullptr;
    lastIndex_ = 0;
    ++clearings_;
}

}  // namespace terrarch::core
