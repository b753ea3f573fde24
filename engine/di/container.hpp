// The dependency-injection container: bindings, resolution, lifecycle, sub-containers and signals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/di/binder.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/installer.hpp"
#include "engine/di/signal_types.hpp"

namespace terrarch::engine::app {
class FrameLoop;
}

namespace terrarch::engine::di {

class SignalBus;

/// Owns the services bound in it. A container made with CreateSubContainer() falls back to its parent
/// when a contract has no binding of its own; lists hold the container's own bindings first, then its
/// parent's. Lifecycle: install bindings, Start() (eager objects, then initialization by order, then
/// ticking), Dispose() (children, ticking stops, IDisposable in reverse creation order, objects
/// destroyed in reverse creation order). Main thread only.
class Container {
  public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// A child container that resolves through this one; it is disposed before this one.
    std::unique_ptr<Container> CreateSubContainer();
    Container* Parent() const { return parent_; }

    /// Starts a binding of the contracts Cs...
    template <typename... Cs>
    ContractBinder<Cs...> Bind() {
        detail::Binding& b = NewBinding();
        b.contracts = {detail::ContractSlot{typeid(Cs), nullptr}...};
        b.ContractsChanged();
        return ContractBinder<Cs...>(b);
    }
    /// Binds T under its declared Contracts (and the lifecycle interfaces it derives from).
    template <typename T>
    ConcreteBinder<T> BindInterfacesTo() {
        return BindInterfaces<T>(false);
    }
    /// Binds T under its declared Contracts, its lifecycle interfaces and its own class.
    template <typename T>
    ConcreteBinder<T> BindInterfacesAndSelfTo() {
        return BindInterfaces<T>(true);
    }
    /// Gives every initializable object of class T (exactly) the initialization order `order`; the
    /// default is 0 and lower orders initialize first.
    template <typename T>
    void BindInitializableExecutionOrder(int order) {
        SetExecutionOrder(typeid(T), order);
    }
    /// Removes this container's bindings of contract T; false when it had none.
    template <typename T>
    bool Unbind() {
        return UnbindRaw(typeid(T));
    }
    /// True when T resolves here or in a parent for a direct request.
    template <typename T>
    bool HasBinding() {
        return HasBindingRaw(typeid(T));
    }

    /// The single binding of T; throws ContainerException when there is none or several.
    template <typename T>
    T& Resolve() {
        return *static_cast<T*>(ResolveRaw(typeid(T), std::nullopt, false));
    }
    /// The single binding of T, or nullptr when there is none.
    template <typename T>
    T* TryResolve() {
        return static_cast<T*>(ResolveRaw(typeid(T), std::nullopt, true));
    }
    /// Every binding of T, in binding order; empty when there is none.
    template <typename T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> list;
        for (void* p : ResolveAllRaw(typeid(T), std::nullopt))
            list.push_back(static_cast<T*>(p));
        return list;
    }
    /// The binding of the run-time type `contract`, seen as T (the binding must also serve T).
    template <typename T>
    T& ResolveType(std::type_index contract) {
        return *static_cast<T*>(ResolveTypeRaw(contract, typeid(T)));
    }
    /// Builds a T by injection with `args` filling the parameters of their exact types; the caller owns it.
    template <typename T, typename... A>
    std::unique_ptr<T> Instantiate(A&&... args) {
        std::vector<detail::ArgRef> refs{
            detail::ArgRef{typeid(std::decay_t<A>), const_cast<void*>(static_cast<const void*>(&args))}...};
        detail::InjectContext ctx{*this, typeid(T), &refs};
        return detail::Construct<T>(ctx);
    }
    /// Calls the Construct method of an object made elsewhere, if it declares InjectMethod.
    template <typename T>
    void Inject(T& object) {
        detail::InjectContext ctx{*this, typeid(T), nullptr};
        detail::InjectMembers(object, ctx);
    }
    /// Takes ownership of `object` until the container is disposed.
    template <typename T>
    T& Adopt(std::unique_ptr<T> object) {
        T& ref = *object;
        Keep(detail::Owner::Of(std::move(object)));
        return ref;
    }

    /// Builds TInstaller by injection (with `args`) and runs it.
    template <typename TInstaller, typename... A>
    void Install(A&&... args) {
        auto installer = Instantiate<TInstaller>(std::forward<A>(args)...);
        Install(*installer);
    }
    void Install(Installer& installer);

    /// Gives this container a signal bus, bound as SignalBus; sub-containers made later get their own,
    /// under it.
    void InstallSignalBus();
    /// This container's signal bus, or nullptr.
    SignalBus* Signals() const { return signals_; }
    /// Declares signal T on this container's bus.
    template <typename T>
    void DeclareSignal(SignalOptions options = {}) {
        DeclareSignalRaw(typeid(T), options);
    }

    /// The frame loop that ticks this container; by default the parent's, else the current one at Start.
    void SetFrameLoop(app::FrameLoop& loop) { loop_ = &loop; }
    /// Makes the eager objects, initializes, and starts ticking.
    void Start();
    /// Ends everything this container owns; also run by the destructor.
    void Dispose();
    bool IsStarted() const { return started_; }
    bool IsDisposed() const { return disposed_; }

    // The type-erased core behind the templates above.
    void* ResolveRaw(std::type_index contract, std::optional<std::type_index> requester, bool optional);
    std::vector<void*> ResolveAllRaw(std::type_index contract, std::optional<std::type_index> requester);
    void* ResolveTypeRaw(std::type_index contract, std::type_index view);
    void Keep(detail::Owner owner);

  private:
    struct Created;
    struct Match;
    struct Index;

    explicit Container(Container* parent);
    template <typename T>
    ConcreteBinder<T> BindInterfaces(bool self) {
        detail::Binding& b = NewBinding();
        detail::SetInterfaces<T>(b, self);
        if constexpr (detail::kBuildable<T>) detail::SetConstruct<T>(b);
        return ConcreteBinder<T>(b);
    }
    detail::Binding& NewBinding();
    void SetExecutionOrder(std::type_index type, int order);
    int ExecutionOrder(std::type_index type) const;
    bool UnbindRaw(std::type_index contract);
    bool HasBindingRaw(std::type_index contract);
    void DeclareSignalRaw(std::type_index type, const SignalOptions& options);
    void CheckUsable() const;
    /// This container's bindings that serve `contract`, in binding order (removed ones may be among them).
    const std::vector<detail::Binding*>& BindingsOf(std::type_index contract);
    /// The binding here that serves `contract` to `requester`.
    Match FindLocal(std::type_index contract, const std::optional<std::type_index>& requester);
    void* Instance(detail::Binding& binding);
    void* Produce(detail::Binding& binding);
    void Record(detail::Binding& binding, void* object, detail::Owner owner);
    template <typename I>
    std::vector<I*> LocalLifecycle();
    void StartTicking();

    Container* parent_ = nullptr;
    std::vector<Container*> children_;
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::unique_ptr<Index> index_;         // the bindings by contract, rebuilt when the contracts changed
    std::uint64_t contractsVersion_ = 0;  // moves on at every change of a binding's contracts
    std::vector<std::pair<std::type_index, void*>> singles_;  // single objects by concrete class
    std::vector<Created> created_;                            // in creation order
    std::vector<std::pair<std::type_index, int>> executionOrders_;
    std::vector<app::Connection> ticking_;
    SignalBus* signals_ = nullptr;
    app::FrameLoop* loop_ = nullptr;
    bool started_ = false;
    bool disposed_ = false;
};

}  // namespace terrarch::engine::di
