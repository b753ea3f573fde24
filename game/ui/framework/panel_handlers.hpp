// Panel handlers: small reusable pieces a controller delegates part of its view to (a sub-panel shown and
// hidden, a panel that hides when the selection leaves it, a panel that follows one entity).
#pragma once

#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/app/type_name.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/rx_extensions.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_layer.hpp"

namespace terrarch::ui::framework {

template <typename TView>
class IPanelHandler {
  public:
    virtual ~IPanelHandler() = default;
    virtual TView& View() const = 0;
    virtual void Initialize(TView& view, EWindowLayer layer) = 0;
};

/// Keeps the view and the layer its controller gave it; derived handlers add the behaviour.
template <typename TView>
class APanelHandler : public IPanelHandler<TView> {
  public:
    TView& View() const override { return *view_; }
    void Initialize(TView& view, EWindowLayer layer) override {
        view_ = &view;
        Layer = layer;
    }

  protected:
    EWindowLayer Layer = EWindowLayer::Local;

  private:
    TView* view_ = nullptr;
};

class IEnablablePanel {
  public:
    virtual ~IEnablablePanel() = default;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
};

/// A handler that shows and hides one panel.
template <typename TView>
class AEnablablePanelHandler : public APanelHandler<TView>, public IEnablablePanel {
  public:
    bool Enable() const override { return _enabled; }
    /// Activates the panel for true, deactivates it for false, then the matching hook; the hook runs on
    /// every assignment, also when the value does not change.
    void SetEnable(bool enable) override {
        _enabled = enable;
        Panel().SetActive(enable);
        if (enable)
            OnEnable();
        else
            OnDisable();
    }

  protected:
    virtual engine::scene::GameObject& Panel() = 0;
    virtual void OnEnable() {}
    virtual void OnDisable() {}

  private:
    bool _enabled = false;
};

/// A panel that hides itself when the selection leaves its view and everything below it. Enabling it
/// selects the view, so that the next selection elsewhere deselects it.
template <typename TView>
class ADeselectablePanelHandler : public AEnablablePanelHandler<TView> {
  public:
    void Initialize(TView& view, EWindowLayer layer) override {
        AEnablablePanelHandler<TView>::Initialize(view, layer);
        // The trigger's stream completes with the view's object, which ends this subscription.
        deselect_.Add(
            core::OnDeselectObjectAsObservable(AsComponent(view)).Subscribe([this](engine::rx::Unit) {
                OnDeselectObject();
            }));
    }
    /// The next deselection leaves the panel where it is (only that one).
    void DisableSingleAutoHide() { _useAutoHide = false; }

  protected:
    void OnEnable() override {
        AEnablablePanelHandler<TView>::OnEnable();
        if (auto* events = engine::ui::EventSystem::Current())
            if (auto* component = AsComponent(this->View()))
                events->SetSelectedGameObject(&component->GetGameObject());
    }

  private:
    static engine::scene::Component* AsComponent(TView& view) {
        return dynamic_cast<engine::scene::Component*>(&view);
    }
    void OnDeselectObject() {
        if (_useAutoHide)
            this->SetEnable(false);
        else
            _useAutoHide = true;
    }

    bool _useAutoHide = true;
    engine::rx::CompositeDisposable deselect_;
};

template <typename TEntity, typename TView>
class IEntityPanelHandler {
  public:
    virtual ~IEntityPanelHandler() = default;
    virtual void Link(TEntity& entity) = 0;
    virtual void Unlink() = 0;
};

/// A handler that follows one entity, holding it (Retain) while linked so that its object is not reused.
template <typename TEntity, typename TView>
class AEntityPanelHandler : public APanelHandler<TView>, public IEntityPanelHandler<TEntity, TView> {
  public:
    /// The linked entity; nullptr when none.
    TEntity* Entity() const { return entity_; }
    /// A second link without Unlink is an error; the first link stays.
    void Link(TEntity& entity) override {
        if (entity_ != nullptr)
            throw std::logic_error(fmt::format(
                "[{}] Cannot link to entity {} because handler already linked to entity {}",
                engine::app::ShortTypeName(typeid(*this)), entity.ToString(), entity_->ToString()));
        entity_ = &entity;
        entity.Retain();
    }
    /// Gives the hold back; without a linked entity nothing happens.
    void Unlink() override {
        if (entity_ == nullptr) return;
        TEntity* entity = entity_;
        entity_ = nullptr;
        entity->Release();
    }

  private:
    TEntity* entity_ = nullptr;
};

/// A controller base for views of one entity; it adds nothing to UiController.
template <typename TView>
class AEntityViewController : public UiController<TView> {
  public:
    using UiController<TView>::UiController;
};

}  // namespace terrarch::ui::framework
