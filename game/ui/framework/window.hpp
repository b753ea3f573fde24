// Windows and their controllers: a window is a name and an ordered list of controllers, each driving one view.
#pragma once

#include <stack>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/inject.hpp"
#include "game/core/ui_view.hpp"

namespace terrarch::ui::framework {

/// The state a window asks of one of its controllers; Order is the controller's place in the window.
struct UiControllerState {
    UiControllerState(bool isActive, bool inFocus, int order) : IsActive(isActive), InFocus(inFocus), Order(order) {}
    bool IsActive;
    bool InFocus;
    int Order;
};

/// The state a layer gives a window; only the three shared instances exist.
class UiWindowState {
  public:
    static const UiWindowState IsActiveAndFocus;
    static const UiWindowState IsActiveNotFocus;
    static const UiWindowState NotActiveNotFocus;

    bool IsActive() const { return isActive_; }
    bool InFocus() const { return inFocus_; }

  private:
    constexpr UiWindowState(bool isActive, bool inFocus) : isActive_(isActive), inFocus_(inFocus) {}
    bool isActive_;
    bool inFocus_;
};

class IWindow {
  public:
    virtual ~IWindow() = default;
    virtual std::string Name() const = 0;
    virtual void SetState(const UiWindowState& state) = 0;
    virtual void Back() = 0;
    virtual std::vector<core::IUiElement*> GetUiElements() = 0;
};

/// Marks a window that opens over others, leaving the full window beneath visible.
class IPopUp {
  public:
    virtual ~IPopUp() = default;
};
/// Marks a window that stays visible (without focus) when another opens over it.
class INoneHidden {
  public:
    virtual ~INoneHidden() = default;
};

class Window : public IWindow {};

class IUiController {
  public:
    virtual ~IUiController() = default;
    virtual bool IsActive() const = 0;
    virtual bool InFocus() const = 0;
    virtual void SetState(const UiControllerState& state) = 0;
    virtual void ProcessStateOrder() = 0;
    virtual void ProcessState() = 0;
    virtual void Back() = 0;
    virtual std::vector<core::IUiElement*> GetUiElements() = 0;
    /// The view it drives; nullptr for a controller without one.
    virtual core::IUiView* GetView() { return nullptr; }
};

/// Drives one view: a stack of states, applied to the view only by ProcessState.
template <typename TView>
class UiController : public IUiController {
  public:
    using Contracts = engine::di::Contracts<IUiController>;
    explicit UiController(TView& view) : View(view) {}

    bool IsActive() const override { return isActive_; }
    bool InFocus() const override { return inFocus_; }
    void SetState(const UiControllerState& state) override {
        currentState_ = state;
        states_.push(state);
    }
    /// Drops the state in force; the one before it (or the default) takes over.
    void Back() override {
        if (!states_.empty()) states_.pop();
        if (!states_.empty()) {
            UiControllerState previous = states_.top();
            states_.pop();
            SetState(previous);
        } else {
            currentState_ = defaultState_;
        }
    }
    void ProcessStateOrder() override {
        if (currentState_.IsActive) View.SetOrder(currentState_.Order);
    }
    /// Applies the state in force; an unchanged state calls no hook.
    void ProcessState() override {
        if (isActive_ != currentState_.IsActive) {
            isActive_ = currentState_.IsActive;
            if (isActive_)
                Show();
            else
                Hide();
        }
        if (inFocus_ != currentState_.InFocus) {
            inFocus_ = currentState_.InFocus;
            OnHasFocus(inFocus_);
        }
    }
    std::vector<core::IUiElement*> GetUiElements() override { return View.GetUiElements(); }
    core::IUiView* GetView() override {
        if constexpr (std::is_convertible_v<TView*, core::IUiView*>)
            return &View;
        else
            return nullptr;
    }

  protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnHasFocus(bool inFocus) { (void)inFocus; }

    void Show() {
        View.Show();
        OnShow();
    }
    void Hide() {
        View.Hide();
        OnHide();
    }
    void SetOrder(int index) { View.SetOrder(index); }

    TView& View;

  private:
    std::stack<UiControllerState, std::vector<UiControllerState>> states_;
    UiControllerState defaultState_{false, false, 0};
    UiControllerState currentState_ = defaultState_;
    bool isActive_ = false;
    bool inFocus_ = false;
};

/// A window made of controllers resolved from its container; the concrete window lists them in
/// AddControllers, which the container's post-injection hook runs once.
class WindowBase : public Window {
  public:
    using InjectMethod = engine::di::Inject<engine::di::Container&>;
    /// The post-injection hook: keeps the container, then AddControllers once.
    void Construct(engine::di::Container& container);

    void SetState(const UiWindowState& state) override;
    void Back() override;
    std::vector<core::IUiElement*> GetUiElements() override;
    /// The controllers in window order (0 first, drawn on top).
    const std::vector<IUiController*>& Controllers() const { return controllers_; }

  protected:
    virtual void AddControllers() = 0;
    /// Resolves T from the window's container and appends it.
    template <typename T>
    void AddController() {
        controllers_.push_back(&container_->Resolve<T>());
    }
    /// Appends a controller made elsewhere.
    void AddController(IUiController& controller) { controllers_.push_back(&controller); }
    engine::di::Container* container_ = nullptr;

  private:
    void ProcessState();
    std::vector<IUiController*> controllers_;
};

}  // namespace terrarch::ui::framework
