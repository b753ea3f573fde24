// The loading window's controller and the handler that follows the scene service's chain.
#include "game/ui/shell/loading_window.hpp"

#include "engine/rx/frame_streams.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_service.hpp"
#include "game/persistence/states/app_version_service.hpp"

namespace terrarch::ui::framework {

void LoadingHandler::Initialize(ILoadingView& view, EWindowLayer layer) {
    APanelHandler<ILoadingView>::Initialize(view, layer);
    _disposable = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
        const core::IProgressable* current = sceneService_.Current();
        View().LoadingSlider().SetValue(current ? current->Progress() : 0.0f);
    });
}

void FullScreenController::Initialize() {
    loadingHandler_.Initialize(View, EWindowLayer::Local);  // the handler does not use the layer
    if (View.version) View.version->SetText("v " + appInfo_.VersionText());
}

}  // namespace terrarch::ui::framework
