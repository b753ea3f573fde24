// Signal bus: declarations, delivery and the missing-subscriber rule.
#include "engine/di/signal_bus.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/di/exception.hpp"
#include "engine/di/type_name.hpp"

namespace terrarch::engine::di {

std::string SignalId::ToString() const {
    return fmt::format("{} {}", ShortTypeName(kind_), value_);
}

struct SignalBus::Declaration {
    struct Subscriber {
        Handler handler;
        bool alive = true;
    };
    std::type_index type;
    std::optional<SignalId> id;
    SignalMissingHandler missingHandler;
    std::vector<std::shared_ptr<Subscriber>> subscribers;
    int depth = 0;

    bool Matches(std::type_index t, const std::optional<SignalId>& i) const { return type == t && id == i; }
    void Compact() {
        std::erase_if(subscribers, [](const auto& s) { return !s->alive; });
    }
};

struct SignalBus::State {
    std::weak_ptr<State> parent;
    std::vector<std::unique_ptr<Declaration>> declarations;
    std::vector<rx::Disposable> viaThisBus;  // subscriptions made here to declarations of a parent's bus

    /// The declaration and the bus state that owns it, searching this bus, then its parents.
    std::pair<std::shared_ptr<State>, Declaration*> Find(const std::shared_ptr<State>& self,
                                                         std::type_index type,
                                                         const std::optional<SignalId>& id) {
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
    for (auto& s : state_->viaThisBus)
        s.Dispose();
}

void SignalBus::DeclareRaw(std::type_index type, const SignalOptions& options) {
    for (const auto& d : state_->declarations) {
        if (d->Matches(type, options.id)) {
            throw ContainerException(
                fmt::format("[SignalBus] Signal {} is already declared", SignalName(type, options.id)));
        }
    }
    state_->declarations.push_back(
        std::make_unique<Declaration>(Declaration{type, options.id, options.missingHandler, {}, 0}));
}

bool SignalBus::IsDeclaredRaw(std::type_index type, const std::optional<SignalId>& id) const {
    return state_->Find(state_, type, id).second != nullptr;
}

void SignalBus::FireRaw(std::type_index type, const std::optional<SignalId>& id, const void* signal) {
    auto [owner, d] = state_->Find(state_, type, id);
    if (!d)
        throw ContainerException(fmt::format("[SignalBus] Fired undeclared signal {}", SignalName(type, id)));
    const bool heard =
        std::any_of(d->subscribers.begin(), d->subscribers.end(), [](const auto& s) { return s->alive; });
    if (!heard) {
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
    const std::size_t count = d->subscribers.size();
    ++d->depth;
    struct Guard {
        Declaration* d;
        ~Guard() {
            if (--d->depth == 0) d->Compact();
        }
    } guard{d};
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Declaration::Subscriber> s = d->subscribers[i];
        if (s->alive) s->handler(signal);
    }
}

rx::Disposable SignalBus::SubscribeRaw(std::type_index type, const std::optional<SignalId>& id,
                                       Handler handler) {
    return SubscribeTo(state_, type, id, std::move(handler));
}

rx::Disposable SignalBus::SubscribeTo(const std::shared_ptr<State>& state, std::type_index type,
                                      const std::optional<SignalId>& id, Handler handler) {
    auto [owner, d] = state->Find(state, type, id);
    if (!d) {
        throw ContainerException(
            fmt::format("[SignalBus] Subscribed to undeclared signal {}", SignalName(type, id)));
    }
    auto subscriber =
        std::make_shared<Declaration::Subscriber>(Declaration::Subscriber{std::move(handler), true});
    d->subscribers.push_back(subscriber);
    std::weak_ptr<Declaration::Subscriber> weak = subscriber;
    auto end = [weak] {
        if (auto s = weak.lock()) s->alive = false;
    };
    if (owner != state) state->viaThisBus.emplace_back(end);
    return rx::Disposable(end);
}

}  // namespace terrarch::engine::di
