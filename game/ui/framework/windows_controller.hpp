// A layer's windows controller: the stack of open windows, its open and back rules, and the layer's state.
#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_layer.hpp"

namespace terrarch::engine::di {
class Container;
class SignalBus;
}  // namespace terrarch::engine::di

namespace terrarch::ui::framework {

struct SignalOpenWindow;

class IWindowState {
  public:
    virtual ~IWindowState() = default;
    /// The name of the window on top of the layer; empty until one opens.
    virtual const std::string& CurrentWindowName() const = 0;
};

class WindowState final : public IWindowState {
  public:
    using Contracts = engine::di::Contracts<IWindowState>;
    const std::string& CurrentWindowName() const override { return currentWindowName_; }
    void SetCurrentWindowName(std::string name) { currentWindowName_ = std::move(name); }

  private:
    std::string currentWindowName_;
};

class IWindowsController {
  public:
    virtual ~IWindowsController() = default;
    /// The open windows, top first.
    virtual std::vector<IWindow*> Windows() const = 0;
    /// Goes back until the stack is empty.
    virtual void Reset() = 0;
};

class WindowsController final : public IWindowsController,
                                public engine::di::IInitializable,
                                public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<engine::di::Container&, engine::di::SignalBus&, std::vector<IWindow*>,
                                      WindowState&, EWindowLayer>;
    using Contracts = engine::di::Contracts<IWindowsController>;

    WindowsController(engine::di::Container& container, engine::di::SignalBus& signalBus,
                      std::vector<IWindow*> windows, WindowState& windowState, EWindowLayer windowLayer);

    /// Starts hearing the layer's open, back and open-root requests.
    void Initialize() override;
    void Dispose() override;
    std::vector<IWindow*> Windows() const override;
    void Reset() override;

  private:
    void OnOpen(const SignalOpenWindow& signal);
    void Open(IWindow& window);
    void OnBack();
    void OnOpenRootWindow();
    void OpenPreviousWindows();
    void ActiveAndFocus(IWindow& window, bool isPopUp);
    std::vector<IWindow*> GetPreviouslyOpenedWindows() const;  // top first
    std::vector<IWindow*> GetPopupsOpened(const std::vector<IWindow*>& group) const;  // deepest first
    IWindow* GetFirstWindow() const;

    engine::di::Container* container_;
    engine::di::SignalBus* signalBus_;
    std::vector<IWindow*> windows_;
    WindowState* windowState_;
    EWindowLayer windowLayer_;
    std::vector<IWindow*> windowsStack_;  // bottom first
    engine::rx::CompositeDisposable disposables_;
    IWindow* window_ = nullptr;  // the current full window
};

}  // namespace terrarch::ui::framework
