// Watching calls to a service: the messages a generated proxy reports before and after each call, the
// notifier that turns them into signals, and the binding that puts a proxy in front of a service.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"

namespace terrarch::core {

/// What a proxy knows of one of its methods.
struct MethodDescription {
    std::string Name;
    std::vector<std::string> ParameterTypes;
    std::string ReturnType;
};

class IMethodMessage {
  public:
    virtual ~IMethodMessage() = default;
    virtual const MethodDescription& MethodInfo() const = 0;
    /// The call's arguments, in order.
    virtual const std::vector<std::any>& Args() const = 0;
};

class IReturnMessage : public IMethodMessage {
  public:
    /// The result; empty for a method without one.
    virtual const std::any& ReturnValue() const = 0;
};

class MethodMessage : public IMethodMessage {
  public:
    MethodMessage(MethodDescription methodInfo, std::vector<std::any> args)
        : methodInfo_(std::move(methodInfo)), args_(std::move(args)) {}
    const MethodDescription& MethodInfo() const override { return methodInfo_; }
    const std::vector<std::any>& Args() const override { return args_; }

  private:
    MethodDescription methodInfo_;
    std::vector<std::any> args_;
};

class ReturnMessage final : public IReturnMessage {
  public:
    ReturnMessage(MethodDescription methodInfo, std::vector<std::any> args, std::any returnValue)
        : call_(std::move(methodInfo), std::move(args)), returnValue_(std::move(returnValue)) {}
    const MethodDescription& MethodInfo() const override { return call_.MethodInfo(); }
    const std::vector<std::any>& Args() const override { return call_.Args(); }
    const std::any& ReturnValue() const override { return returnValue_; }

  private:
    MethodMessage call_;
    std::any returnValue_;
};

/// Hears every call of a proxied service, before and after it runs.
class INotifier {
  public:
    virtual ~INotifier() = default;
    virtual void Before(std::shared_ptr<const IMethodMessage> message) = 0;
    virtual void After(std::shared_ptr<const IReturnMessage> message) = 0;
};

struct SignalMethodBefore {
    std::shared_ptr<const IMethodMessage> MethodMessage;
};
struct SignalMethodAfter {
    std::shared_ptr<const IReturnMessage> ReturnMessage;
};

/// Raises SignalMethodBefore and SignalMethodAfter for the reports it hears; the project container
/// declares both with optional subscribers.
class ProxyNotifier final : public INotifier {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<INotifier>;
    explicit ProxyNotifier(engine::di::SignalBus& signalBus) : signalBus_(&signalBus) {}
    void Before(std::shared_ptr<const IMethodMessage> message) override;
    void After(std::shared_ptr<const IReturnMessage> message) override;

  private:
    engine::di::SignalBus* signalBus_;
};

/// Binds TClass by its interfaces, single, visible only to TProxy, and TInterface to TProxy, single:
/// every consumer of the interface receives the proxy, and the proxy receives the real object.
template <typename TInterface, typename TClass, typename TProxy>
void BindProxy(engine::di::Container& container) {
    container.BindInterfacesTo<TClass>().AsSingle().template WhenInjectedInto<TProxy>();
    container.Bind<TInterface>().template To<TProxy>().AsSingle();
}

}  // namespace terrarch::core
