// Signal bus: declarations, delivery and the missing-subscriber rule.
#include "engine/di/signal_bus.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/connection.hpp"
#include "engine/app/log.hpp"
#include "engine/di/exception.hpp"
#include "engine/di/type_name.hpp"

namespace terrarch::engine::di {

std::string SignalId::ToString() const {
    return fmt::format("{} {}", ShortTypeName(kind_), value_);
}

struct SignalBus::Declaration {
    Declaration(std::type_index t, const SignalOptions& options)
        : type(t), id(options.id), missingHandler(options.missingHandler) {}

    std::type_index type;
    std::optional<SignalId> id;
    SignalMissingHandler missingHandler;
    app::CallbackList<const void*> subscribers;

    // The id is part of the key, and having no id is a key of its own: T declared without an id
    // and T declared under some id are two signals with separate subscribers.
    bool Matches(std::type_index t, const std::optional<SignalId>& i) const { return type == t && id == i; }
};

// Held by shared_ptr so that a delivery in progress can outlast the bus object. The link to the
// parent is weak, so a child bus never prolongs the life of its parent's declarations.
struct SignalBus::State {
    std::weak_ptr<State> parent;
    std::vector<std::unique_ptr<Declaration>> declarations;
    std::vector<rx::Disposable> viaThisBus;  // subscriptions made here to declarations of a parent's bus

    /// The declaration and the bus state that owns it, searching this bus, then its parents.
    std::pair<std::shared_ptr<State>, Declaration*> Find(const std::shared_ptr<State>& self,
                                                         std::type_index type,
                                                         const std::optional<SignalId>& id) {
        // The nearest declaration wins. If a child and its parent both declare T, firing on the
        // child reaches only the child's subscribers. The walk ends at the root or at a parent
        // whose state is gone. The pointer returned is valid only while its state lives, hence the
        // shared_ptr beside it.
        for (std::shared_ptr<State> s = self; s; s = s->parent.lock()) {
            for (auto& d : s->declarations) {
                if (d->Matches(type, id)) return {s, d.get()};
            }
        }
        return {nullptr, nullptr};
    }
};

namespace {

std::string SignalName(std::type_index type, const std::optional<SignalId>& id) {
    return id ? fmt::format("{} (id {})", TypeName(type), id->ToString()) : TypeName(type);
}

}  // namespace

SignalBus::SignalBus(SignalBus* parent) : state_(std::make_shared<State>()) {
    if (parent) state_->parent = parent->state_;
}

SignalBus::~SignalBus() {
    // These subscriptions sit in a parent's declaration, which can outlive this bus, so they must
    // be ended here or the parent would go on calling their handlers.
    for (auto& s : state_->viaThisBus)
        s.Dispose();
}

void SignalBus::DeclareRaw(std::type_index type, const SignalOptions& options) {
    // Only this bus is checked, not its parents: declaring a signal that a parent already has is
    // allowed and hides the parent's declaration from this bus and those below it.
    for (const auto& d : state_->declarations) {
        if (d->Matches(type, options.id)) {
            throw ContainerException(
                fmt::format("[SignalBus] Signal {} is already declared", SignalName(type, options.id)));
        }
    }
    state_->declarations.push_back(std::make_unique<Declaration>(type, options));
}

bool SignalBus::IsDeclaredRaw(std::type_index type, const std::optional<SignalId>& id) const {
    return state_->Find(state_, type, id).second != nullptr;
}

void SignalBus::FireRaw(std::type_index type, const std::optional<SignalId>& id, const void* signal) {
    auto [owner, d] = state_->Find(state_, type, id);
    if (!d)
        throw ContainerException(fmt::format("[SignalBus] Fired undeclared signal {}", SignalName(type, id)));
    // The declaration is shared by all buses that find it, so one subscriber made through any of
    // them is enough to skip the missing-subscriber rule, even if the firing bus has none itself.
    if (d->subscribers.Empty()) {
        switch (d->missingHandler) {
            case SignalMissingHandler::Optional:
                return;
            case SignalMissingHandler::Warn:
                app::Log::Warning("[SignalBus] Fired {} with no subscriber", SignalName(type, id));
                return;
            case SignalMissingHandler::Require:
                throw ContainerException(fmt::format(
                    "[SignalBus] Fired {} with no subscriber, but it requires one", SignalName(type, id)));
        }
        return;
    }
    // `owner` keeps the declaration alive even if a subscriber tears its container down
    d->subscribers.Invoke(signal);
}

rx::Disposable SignalBus::SubscribeRaw(std::type_index type, const std::optional<SignalId>& id,
                                       Handler handler) {
    return SubscribeTo(state_, type, id, std::move(handler));
}

// Static and given the state rather than the bus, because a stream holds only a weak reference to
// the state and locks it at each subscription.
rx::Disposable SignalBus::SubscribeTo(const std::shared_ptr<State>& state, std::type_index type,
                                      const std::optional<SignalId>& id, Handler handler) {
    auto [owner, d] = state->Find(state, type, id);
    if (!d) {
        throw ContainerException(
            fmt::format("[SignalBus] Subscribed to undeclared signal {}", SignalName(type, id)));
    }
    // shared: both the caller's handle and, for a parent's declaration, this bus may end it
    auto subscription = std::make_shared<rx::Disposable>(d->subscribers.Add(std::move(handler)));
    auto end = [subscription] { subscription->Dispose(); };
    // Recorded only when the declaration belongs to another bus. With buses A, B and C, each the
    // parent of the next, and T declared on A, subscribing through C adds an entry to C's list and
    // none to B's. A subscription to this bus's own declaration needs no entry, since its
    // subscriber list is part of this state.
    if (owner != state) state->viaThisBus.emplace_back(end);
    return rx::Disposable(end);
}

}  // namespace terrarch::engine::di
