// The loading window: covers the screen during a scene change, showing the version and the chain's progress.
#pragma once

#include <string>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/ui_view.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::core {
class ISceneService;
}
namespace terrarch::persistence {
class IAppInfo;
}
namespace terrarch::engine::ui {
class Slider;
class Text;
}  // namespace terrarch::engine::ui

namespace terrarch::ui::framework {

class ILoadingView {
  public:
    virtual ~ILoadingView() = default;
    virtual engine::ui::Slider& LoadingSlider() = 0;
};

/// The fields are set by the view's template; the code writes `version` and the slider's value.
class FullScreenView final : public core::UiView, public ILoadingView {
  public:
    using Contracts = engine::di::Contracts<ILoadingView, core::IUiView>;
    engine::ui::Slider& LoadingSlider() override { return *slider; }
    engine::ui::Text* title = nullptr;
    engine::ui::Text* version = nullptr;
    engine::ui::Slider* slider = nullptr;
};

using ILoadingHandler = IPanelHandler<ILoadingView>;

/// Every frame, puts the running chain's progress (0 when there is none) on the view's slider.
class LoadingHandler final : public APanelHandler<ILoadingView> {
  public:
    using Inject = engine::di::Inject<core::ISceneService&>;
    using Contracts = engine::di::Contracts<ILoadingHandler>;
    explicit LoadingHandler(core::ISceneService& sceneService) : sceneService_(sceneService) {}

    void Initialize(ILoadingView& view, EWindowLayer layer) override;

  private:
    core::ISceneService& sceneService_;
    engine::rx::Disposable _disposable;
};

class FullScreenController final : public UiController<FullScreenView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<ILoadingHandler&, FullScreenView&, persistence::IAppInfo&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    FullScreenController(ILoadingHandler& loadingHandler, FullScreenView& view, persistence::IAppInfo& appInfo)
        : UiController<FullScreenView>(view), loadingHandler_(loadingHandler), appInfo_(appInfo) {}
    /// Starts the handler, then writes "v " and the version.
    void Initialize() override;

  private:
    ILoadingHandler& loadingHandler_;
    persistence::IAppInfo& appInfo_;
};

class LoadingWindow final : public WindowBase {
  public:
    static constexpr const char* kName = "Loading";
    std::string Name() const override { return kName; }

  protected:
    void AddControllers() override { AddController<FullScreenController>(); }
};

}  // namespace terrarch::ui::framework
