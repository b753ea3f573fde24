// The container's type-erased core: resolution, scopes, lifecycle and teardown.
#include "engine/di/container.hpp"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/exception.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/di/type_name.hpp"
#include "engine/rx/frame_scheduler.hpp"

namespace terrarch::engine::di {

// Turns a request for a contract into an object: the lookup starts in the asking container and
// climbs to its parents, and the container whose binding matches makes or reuses the object.
// Instance picks between reuse and Produce, and what gets produced or first used is appended to
// created_ through Record. That list drives teardown, which walks it backwards. Bindings are added
// first, then Start creates the eager and lifecycle objects and hooks them to the frame loop, and
// Dispose ends the container for good.
struct Container::Created {
    detail::Binding* binding;  // nullptr for objects kept without a binding (factories, adopted objects)
    void* object;
    detail::Owner owner;  // empty when the container does not own the object
};

/// What a lookup in one container found: `all` bindings serve the contract to the requester; when there
/// are several, the `chosen` ones made for that very requester are more specific than the general ones.
/// `binding` and `slot` are the one picked when `chosen` is 1.
struct Container::Match {
    detail::Binding* binding = nullptr;
    const detail::ContractSlot* slot = nullptr;
    std::size_t all = 0;
    // Stays 0 when several bindings match and none is tied to the requester, which ResolveRaw
    // treats as ambiguous just like 2 or more.
    std::size_t chosen = 0;
};

// Cache of bindings by contract. It is current only while both version and bindings equal the
// container's own values; BindingsOf rebuilds it otherwise.
struct Container::Index {
    std::uint64_t version = 0;
    std::size_t bindings = 0;
    std::unordered_map<std::type_index, std::vector<detail::Binding*>> byContract;  // lookups only
    // Stays empty, so that BindingsOf can return a reference for a contract nobody bound.
    std::vector<detail::Binding*> none;
};

namespace {

// Bindings being produced on this thread, outermost first: a binding met twice is a cycle.
thread_local std::vector<detail::Binding*> gBuilding;

std::string Requester(const std::optional<std::type_index>& requester) {
    return requester ? fmt::format(" while building {}", TypeName(*requester))
                     : std::string(" (requested directly)");
}

/// The binding's slot of `contract` when it serves `requester` (a binding made for one consumer serves no
/// other); nullptr when it does not.
const detail::ContractSlot* Serves(const detail::Binding& b, std::type_index contract,
                                   const std::optional<std::type_index>& requester) {
    if (b.removed) return nullptr;
    // A direct request has no requester, so it never sees a conditional binding. The match is on
    // the exact type; subclasses are handled by injectedIntoDerived, and a binding with both
    // conditions must pass both.
    if (b.injectedInto && (!requester || *requester != *b.injectedInto)) return nullptr;
    if (b.injectedIntoDerived && (!requester || !b.injectedIntoDerived(*requester))) return nullptr;
    return b.Find(contract);
}

std::string ContractList(const detail::Binding& b) {
    std::string names;
    for (const auto& c : b.contracts)
        names += (names.empty() ? "" : ", ") + TypeName(c.type);
    return names.empty() ? TypeName(b.concrete) : names;
}

}  // namespace

namespace detail {

// Explicit arguments win over the container. Each is handed out once and matched by exact type:
// with int arguments 3 and 7, the first request for int gets 3, the second 7, and a third goes to
// the container.
void* InjectContext::Get(std::type_index type) {
    if (args) {
        for (auto& a : *args) {
            if (!a.used && a.type == type) {
                a.used = true;
                return a.value;
            }
        }
    }
    return container.ResolveRaw(type, requester, false);
}

// Explicit arguments are not consulted here; the list comes from the bindings alone.
std::vector<void*> InjectContext::GetAll(std::type_index type) {
    return container.ResolveAllRaw(type, requester);
}

void* ResolveFor(Container& container, std::type_index contract, std::optional<std::type_index> requester) {
    return container.ResolveRaw(contract, requester, false);
}

std::vector<void*> ResolveAllFor(Container& container, std::type_index contract,
                                 std::optional<std::type_index> requester) {
    return container.ResolveAllRaw(contract, requester);
}

namespace {
struct RequesterRegistry {
    std::mutex mutex;
    std::unordered_map<std::type_index, RequesterProbe> probes;  // lookups only
};
// The function-local static is built on first use, so registration works even from another file's
// static initializers, whatever order they run in.
RequesterRegistry& Requesters() {
    static RequesterRegistry registry;
    return registry;
}
}  // namespace

void RegisterRequester(std::type_index type, RequesterProbe probe) {
    RequesterRegistry& r = Requesters();
    std::lock_guard lock(r.mutex);
    // emplace leaves an existing entry alone, so the first probe registered for a type stays.
    r.probes.emplace(type, probe);
}

RequesterProbe FindRequester(std::type_index type) {
    RequesterRegistry& r = Requesters();
    std::lock_guard lock(r.mutex);
    auto it = r.probes.find(type);
    return it == r.probes.end() ? nullptr : it->second;
}

void KeepFactory(Container& container, Owner factory) {
    container.Keep(std::move(factory));
}

}  // namespace detail

Container::Container() : index_(std::make_unique<Index>()) {}

Container::Container(Container* parent) : parent_(parent), index_(std::make_unique<Index>()) {
    // The parent keeps a plain pointer for teardown only; the caller of CreateSubContainer owns
    // the child. Dispose removes the pointer again.
    parent_->children_.push_back(this);
    if (parent_->signals_) InstallSignalBus();
}

Container::~Container() {
    Dispose();
}

std::unique_ptr<Container> Container::CreateSubContainer() {
    CheckUsable();
    return std::unique_ptr<Container>(new Container(this));
}

void Container::CheckUsable() const {
    if (disposed_) throw ContainerException("[Container] The container is disposed");
}

detail::Binding& Container::NewBinding() {
    CheckUsable();
    if (started_) throw ContainerException("[Container] Bindings must be made before the container starts");
    // Bindings are allocated one by one so that their addresses survive growth of the vector: the
    // index, created_ and gBuilding all hold raw pointers to them.
    bindings_.push_back(std::make_unique<detail::Binding>());
    // Lets AddContract and SetConcrete mark the index as stale without knowing the container.
    bindings_.back()->contractsVersion = &contractsVersion_;
    ++contractsVersion_;
    return *bindings_.back();
}

// Setting the same type twice replaces its order. Start looks orders up by the object's dynamic
// type, so the type given here has to be the concrete class, not an interface it implements.
void Container::SetExecutionOrder(std::type_index type, int order) {
    for (auto& [t, o] : executionOrders_) {
        if (t == type) {
            o = order;
            return;
        }
    }
    executionOrders_.emplace_back(type, order);
}

int Container::ExecutionOrder(std::type_index type) const {
    for (const auto& [t, o] : executionOrders_) {
        if (t == type) return o;
    }
    // Unlisted types count as 0, so a negative order runs before them and a positive one after.
    return 0;
}

// Affects this container only, not its parents. A binding loses just the named contract and keeps
// serving its others; the result is false when nothing here had it.
bool Container::UnbindRaw(std::type_index contract) {
    CheckUsable();
    bool any = false;
    for (auto& b : bindings_) {
        if (b->removed) continue;
        const auto removedSlots =
            std::erase_if(b->contracts, [&](const auto& c) { return c.type == contract; });
        if (removedSlots == 0) continue;
        any = true;
        ++contractsVersion_;
        // The binding is flagged rather than erased because entries in created_ may still point at
        // it, and Dispose reads its contracts through them.
        if (b->contracts.empty()) b->removed = true;  // its objects stay owned until disposal
    }
    return any;
}

bool Container::HasBindingRaw(std::type_index contract) {
    CheckUsable();
    for (Container* c = this; c; c = c->parent_) {
        // Asked without a requester, so bindings limited to particular consumers do not count.
        if (c->FindLocal(contract, std::nullopt).all > 0) return true;
    }
    return false;
}

// The reference is to a list inside the index, which a later lookup may rebuild after a contract
// change. Callers that create objects while iterating must copy what they need first.
const std::vector<detail::Binding*>& Container::BindingsOf(std::type_index contract) {
    Index& index = *index_;
    if (index.version != contractsVersion_ || index.bindings != bindings_.size()) {
        // every lookup used to scan every binding: a scene of thousands of views resolving their
        // injections made that the cost of its start
        for (auto& [type, list] : index.byContract) list.clear();
        for (const auto& b : bindings_) {
            if (b->removed) continue;
            for (std::size_t i = 0; i < b->contracts.size(); ++i) {
                const std::type_index type = b->contracts[i].type;
                // Find returns the first slot of a type, so a later slot of the same type fails
                // this comparison and the binding is listed once.
                if (b->Find(type) != &b->contracts[i]) continue;  // a contract named twice counts once
                index.byContract[type].push_back(b.get());
            }
        }
        index.version = contractsVersion_;
        index.bindings = bindings_.size();
    }
    const auto found = index.byContract.find(contract);
    return found == index.byContract.end() ? index.none : found->second;
}

// With two general bindings and one made for the requester, all is 3 and chosen is 1, so the
// specific one wins. With two general ones only, all is 2 and chosen 0. A lone match is chosen
// whether or not it is conditional.
Container::Match Container::FindLocal(std::type_index contract, const std::optional<std::type_index>& requester) {
    Match general, specific;
    for (detail::Binding* b : BindingsOf(contract)) {
        const detail::ContractSlot* slot = Serves(*b, contract, requester);
        if (!slot) continue;
        if (general.all++ == 0) {
            general.binding = b;
            general.slot = slot;
        }
        // a binding made for this very consumer is more specific than the general ones
        if ((b->injectedInto || b->injectedIntoDerived) && specific.chosen++ == 0) {
            specific.binding = b;
            specific.slot = slot;
        }
    }
    if (general.all <= 1) {
        general.chosen = general.all;
        return general;
    }
    specific.all = general.all;
    return specific;
}

// The nearest container with any match decides: its bindings hide the parent's, and an ambiguity
// there throws even if the parent has exactly one. `optional` covers only the case of no match at
// all.
void* Container::ResolveRaw(std::type_index contract, std::optional<std::type_index> requester,
                            bool optional) {
    CheckUsable();
    for (Container* c = this; c; c = c->parent_) {
        const Match match = c->FindLocal(contract, requester);
        if (match.all == 0) continue;
        if (match.chosen != 1) {
            throw ContainerException(
                fmt::format("[Container] Found several bindings of {}{}; exactly one was expected",
                            TypeName(contract), Requester(requester)));
        }
        // The object is made in the container that holds the binding, so its own dependencies
        // resolve from there upwards and cannot see bindings of the sub-container that asked. The
        // cast then adjusts the pointer from the concrete class to the contract.
        return match.slot->cast(c->Instance(*match.binding));
    }
    if (optional) return nullptr;
    throw ContainerException(
        fmt::format("[Container] Unable to resolve {}{}", TypeName(contract), Requester(requester)));
}

// Unlike ResolveRaw, this collects from every level, own bindings before the parent's, and general
// and specific ones alike. No match gives an empty list, and an object served by two bindings
// appears twice.
std::vector<void*> Container::ResolveAllRaw(std::type_index contract,
                                            std::optional<std::type_index> requester) {
    CheckUsable();
    std::vector<void*> list;
    std::vector<std::pair<detail::Binding*, const detail::ContractSlot*>> matches;
    for (Container* c = this; c; c = c->parent_) {
        // the matches first: making an object may bind in a sub-container, and the index may move
        matches.clear();
        for (detail::Binding* b : c->BindingsOf(contract)) {
            if (const detail::ContractSlot* slot = Serves(*b, contract, requester)) matches.emplace_back(b, slot);
        }
        for (const auto& [binding, slot] : matches)
            list.push_back(slot->cast(c->Instance(*binding)));
    }
    return list;
}

// Finds the binding by one contract but returns the object as another, `view`, which that same
// binding must also list.
void* Container::ResolveTypeRaw(std::type_index contract, std::type_index view) {
    CheckUsable();
    for (Container* c = this; c; c = c->parent_) {
        const Match match = c->FindLocal(contract, std::nullopt);
        if (match.all == 0) continue;
        // Without a requester no conditional binding can match, so nothing could break a tie and
        // the plain count is enough.
        if (match.all > 1) {
            throw ContainerException(
                fmt::format("[Container] Found {} bindings of {}; exactly one was expected", match.all,
                            TypeName(contract)));
        }
        const detail::ContractSlot* slot = match.binding->Find(view);
        if (!slot) {
            throw ContainerException(
                fmt::format("[Container] {} is bound, but not as {}", TypeName(contract), TypeName(view)));
        }
        return slot->cast(c->Instance(*match.binding));
    }
    throw ContainerException(
        fmt::format("[Container] Unable to resolve {} (requested by type)", TypeName(contract)));
}

void* Container::Instance(detail::Binding& b) {
    if (b.source == detail::Source::Instance) {
        // Recorded at first use with an empty owner, because the binding itself keeps the object
        // alive. An instance never used is not recorded, so its IDisposable::Dispose is not
        // called, though its owner still releases it.
        if (!b.recorded) Record(b, b.instance, detail::Owner());
        return b.instance;
    }
    if (b.source == detail::Source::None || (!b.construct && !b.produce)) {
        throw ContainerException(fmt::format(
            "[Container] The binding of {} has no source: add To<T>() or a From... source", ContractList(b)));
    }
    // Single with a constructed class shares one object among all such bindings of that class in
    // this container. Cached, or Single with a method or factory, keeps one object per binding.
    const bool sharedByClass = b.scope == detail::Scope::Single && b.source == detail::Source::Construct;
    if (b.scope != detail::Scope::Transient && b.instance) return b.instance;
    if (sharedByClass) {
        // the class's object is kept on the binding once found: thousands of views resolving their
        // injections each compared type names along this list
        for (const auto& [type, object] : singles_) {
            if (type == b.concrete) return b.instance = object;
        }
    }
    void* object = Produce(b);
    if (sharedByClass) singles_.emplace_back(b.concrete, object);
    if (b.scope != detail::Scope::Transient) b.instance = object;
    return object;
}

void* Container::Produce(detail::Binding& b) {
    // The list is per thread and spans containers, so a cycle through a parent is caught too. If A
    // needs B and B needs A, the message reads A -> B -> A.
    if (std::find(gBuilding.begin(), gBuilding.end(), &b) != gBuilding.end()) {
        std::string chain;
        for (const detail::Binding* x : gBuilding)
            chain += TypeName(x->concrete) + " -> ";
        throw ContainerException(
            fmt::format("[Container] Circular dependency: {}{}", chain, TypeName(b.concrete)));
    }
    gBuilding.push_back(&b);
    // Pops on every way out, including exceptions; a leftover entry would make the next attempt
    // look like a cycle.
    struct Pop {
        ~Pop() { gBuilding.pop_back(); }
    } pop;
    // Rebuilt for each production, so the used marks start fresh and every transient object
    // receives the full set of arguments.
    std::vector<detail::ArgRef> args;
    for (const auto& a : b.args)
        args.push_back({a.type, a.value.get()});
    detail::InjectContext ctx{*this, b.concrete, &args};
    detail::Produced produced = b.construct ? b.construct(ctx) : b.produce(ctx);
    if (!produced.object) {
        throw ContainerException(
            fmt::format("[Container] The source of {} produced nothing", ContractList(b)));
    }
    // Recorded only once built, so dependencies injected on the way are already in the list.
    // Walking it backwards therefore tears down an object before what was created for it.
    Record(b, produced.object, std::move(produced.owner));
    return produced.object;
}

void Container::Record(detail::Binding& b, void* object, detail::Owner owner) {
    b.recorded = true;
    created_.push_back({&b, object, std::move(owner)});
}

// An entry without a binding is only owned, never asked for IDisposable. SetFactory keeps the
// factory before calling Create, so the product is recorded later and destroyed earlier.
void Container::Keep(detail::Owner owner) {
    CheckUsable();
    created_.push_back({nullptr, nullptr, std::move(owner)});
}

void Container::Install(Installer& installer) {
    CheckUsable();
    if (started_) throw ContainerException("[Container] Installers must run before the container starts");
    installer.InstallBindings(*this);
}

void Container::InstallSignalBus() {
    if (signals_) throw ContainerException("[Container] The container already has a signal bus");
    SignalBus* parentBus = parent_ ? parent_->signals_ : nullptr;
    auto bus = std::make_unique<SignalBus>(parentBus);
    // The raw pointer stays valid after the move below, since moving a unique_ptr does not move
    // the object. The binding is the owner.
    signals_ = bus.get();
    Bind<SignalBus>().FromInstance(std::move(bus)).AsSingle();
}

void Container::DeclareSignalRaw(std::type_index type, const SignalOptions& options) {
    CheckUsable();
    if (!signals_) {
        throw ContainerException(
            fmt::format("[Container] Cannot declare {}: the container has no signal bus", TypeName(type)));
    }
    signals_->DeclareRaw(type, options);
}

template <typename I>
std::vector<I*> Container::LocalLifecycle() {
    std::vector<I*> list;
    // the bindings first: producing an object never adds bindings here, but keep it obviously safe
    const std::vector<detail::Binding*> bindings = BindingsOf(typeid(I));
    for (detail::Binding* b : bindings) {
        if (b->removed) continue;
        // transient bindings have no one object to drive; their objects are still disposed
        if (b->scope == detail::Scope::Transient && b->source != detail::Source::Instance) continue;
        const detail::ContractSlot* slot = b->Find(typeid(I));
        if (!slot) continue;
        I* object = static_cast<I*>(slot->cast(Instance(*b)));
        // One object can be reached through several bindings, as with a Single class bound twice;
        // it must be initialized or ticked only once.
        if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
    }
    return list;
}

void Container::Start() {
    CheckUsable();
    if (started_) throw ContainerException("[Container] The container has already started");
    // Set before any object is made, so constructors and Initialize cannot add bindings to this
    // container.
    started_ = true;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        detail::Binding& b = *bindings_[i];
        if (!b.removed && b.eager) (void)Instance(b);
    }
    std::vector<IInitializable*> initializables = LocalLifecycle<IInitializable>();
    // The sort is stable so that objects of equal order keep their binding order.
    std::stable_sort(initializables.begin(), initializables.end(),
                     [this](IInitializable* a, IInitializable* b) {
                         return ExecutionOrder(typeid(*a)) < ExecutionOrder(typeid(*b));
                     });
    for (IInitializable* i : initializables)
        i->Initialize();
    StartTicking();
}

// Runs after every Initialize, so no object is ticked before initialization is over. Without any
// tickable objects no frame loop is needed; otherwise the nearest one set on this container or an
// ancestor is used, then the current one.
void Container::StartTicking() {
    auto ticks = LocalLifecycle<ITickable>();
    auto lates = LocalLifecycle<ILateTickable>();
    auto fixeds = LocalLifecycle<IFixedTickable>();
    auto guis = LocalLifecycle<IGuiRenderable>();
    if (ticks.empty() && lates.empty() && fixeds.empty() && guis.empty()) return;
    app::FrameLoop* loop = nullptr;
    for (Container* c = this; c && !loop; c = c->parent_)
        loop = c->loop_;
    if (!loop) loop = app::FrameLoop::Current();
    if (!loop) throw ContainerException("[Container] Tickable objects need a frame loop");
    auto& scheduler = rx::FrameScheduler::For(*loop);
    // one hook per phase that has objects, calling them in binding order
    const auto drive = [&](app::Phase phase, const auto& objects, auto hook) {
        if (objects.empty()) return;
        // The hook keeps its own copy of the list, but the pointers in it do not own the objects.
        // Dropping the handles in ticking_ before the objects die is what keeps the hooks from
        // outliving them.
        ticking_.push_back(scheduler.OnPhase(phase, [objects, hook] {
            for (auto* object : objects)
                (object->*hook)();
        }));
    };
    drive(app::Phase::Update, ticks, &ITickable::Tick);
    drive(app::Phase::LateUpdate, lates, &ILateTickable::LateTick);
    drive(app::Phase::FixedUpdate, fixeds, &IFixedTickable::FixedTick);
    drive(app::Phase::Render, guis, &IGuiRenderable::GuiRender);
}

void Container::Dispose() {
    if (disposed_) return;
    // Set first, so a nested call returns at once and an object that resolves from this container
    // during teardown gets an exception instead of a new object.
    disposed_ = true;
    // A copy, because each child erases itself from children_ at the end of its own Dispose.
    // Children go first since their objects may use the parent's.
    const std::vector<Container*> children = children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->Dispose();
    ticking_.clear();
    std::vector<IDisposable*> disposed;
    // All Dispose calls are made before anything is deleted, so an object can still reach its
    // dependencies while disposing. Objects the container does not own are disposed here too, just
    // not deleted.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
        if (!it->binding) continue;
        const detail::ContractSlot* slot = it->binding->Find(typeid(IDisposable));
        if (!slot) continue;
        auto* d = static_cast<IDisposable*>(slot->cast(it->object));
        if (std::find(disposed.begin(), disposed.end(), d) != disposed.end()) continue;
        disposed.push_back(d);
        // one failing disposal must not keep the others from releasing what they hold
        try {
            d->Dispose();
        } catch (const std::exception& e) {
            app::Log::Exception(e);
        }
    }
    // Popped one at a time to delete the newest first; clearing the vector would not promise that
    // order.
    while (!created_.empty())
        created_.pop_back();
    singles_.clear();
    // instances handed over at binding time are the oldest objects: they go last, the bus among them
    while (!bindings_.empty())
        bindings_.pop_back();
    signals_ = nullptr;
    if (parent_) {
        // Unlinking lets the parent be destroyed before this object: the destructor's later
        // Dispose returns early and no longer touches it.
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

}  // namespace terrarch::engine::di
