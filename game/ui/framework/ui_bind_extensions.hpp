// Container extensions of the installers: a view with its controller, and a layer's windows controller.
#pragma once

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/di/container.hpp"
#include "engine/di/installer.hpp"
#include "engine/di/type_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "game/ui/framework/window_layer.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"

namespace terrarch::ui::framework {

/// A layer's windows controller initializes before everything of the default order, so the layer hears
/// requests before any controller can send one from its own initialization.
constexpr int kWindowsControllerInitializationOrder = -1000;

/// Binds TController and TView (interfaces and self, single); the view is a copy of `viewTemplate` made
/// now under `parent` and made inactive at once, so it wakes here and starts hidden. A template without a
/// TView on its root throws std::logic_error.
template <typename TController, typename TView>
void BindUiView(engine::di::Container& container, const engine::scene::Template& viewTemplate,
                engine::scene::Transform& parent) {
    engine::scene::GameObject& object = parent.GetGameObject().GetScene().Instantiate(viewTemplate, &parent);
    TView* view = object.GetComponent<TView>();
    if (view == nullptr)
        throw std::logic_error(fmt::format("[UiBindExtensions] Invalid cast: template \"{}\" holds no {}",
                                           viewTemplate.name, engine::di::TypeName(typeid(TView))));
    object.SetActive(false);
    container.BindInterfacesAndSelfTo<TController>().AsSingle();
    // A view without its own contracts serves IUiView besides its class.
    if constexpr (requires { typename TView::Contracts; })
        container.BindInterfacesAndSelfTo<TView>().FromInstance(*view).AsSingle();
    else
        container.Bind<TView, core::IUiView>().FromInstance(*view).AsSingle();
}

/// Binds TController (interfaces, single, eager) for `layer` at the windows controllers' initialization
/// order, with the layer's WindowState: IWindowState for everyone, WindowState only for TController.
template <typename TController>
void BindWindowsController(engine::di::Container& container, EWindowLayer layer) {
    container.BindInitializableExecutionOrder<TController>(kWindowsControllerInitializationOrder);
    container.BindInterfacesTo<TController>().AsSingle().WithArguments(layer).NonLazy();
    WindowState& state = container.Adopt(std::make_unique<WindowState>());
    container.Bind<IWindowState>().FromInstance(state).AsSingle();
    container.Bind<WindowState>().FromInstance(state).AsSingle().WhenInjectedInto<TController>();
}

/// The layer installer placed in a scene: its windows controller, then its signals.
class VoviduRiInstaller final : public engine::di::Installer {
  public:
    explicit VoviduRiInstaller(EWindowLayer windowLayer) : windowLayer_(windowLayer) {}
    void InstallBindings(engine::di::Container& container) override {
        BindWindowsController<WindowsController>(container, windowLayer_);
        BindUiSignals(container, windowLayer_);
    }

  private:
    EWindowLayer windowLayer_;
};

}  // namespace terrarch::ui::framework
