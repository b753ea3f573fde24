// The closing handlers.
#include "game/ui/framework/closing_handlers.hpp"

#include <cstdint>

#include "engine/app/frame_loop.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/rx_extensions.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {

void ClosableHandler::Initialize(IClosableView& view, EWindowLayer layer) {
    APanelHandler<IClosableView>::Initialize(view, layer);
    engine::ui::Button& button = view.CloseButton();
    // The button's streams complete when it is destroyed, which ends these subscriptions.
    button_.Add(button.OnEnableAsObservable().Subscribe([this, &button](engine::rx::Unit) {
        _disposable.Clear();
        _disposable.Add(button.OnClickAsObservable().Subscribe(
            [this](engine::rx::Unit) { BackWindow(_signalBus, Layer); }));
    }));
    button_.Add(button.OnDisableAsObservable().Subscribe([this](engine::rx::Unit) { _disposable.Clear(); }));
}

void BackgroundClosableHandler::Initialize(IBackgroundClosableView& view, EWindowLayer layer) {
    APanelHandler<IBackgroundClosableView>::Initialize(view, layer);
    engine::ui::Button& button = view.BackgroundCloseButton();
    button_.Add(button.OnEnableAsObservable().Subscribe([this, &button](engine::rx::Unit) {
        _disposable.Clear();
        _disposable.Add(core::ToSingle(button.OnClickAsObservable()).Subscribe([this](engine::rx::Unit) {
            BackWindow(_signalBus, Layer);
        }));
    }));
    button_.Add(button.OnDisableAsObservable().Subscribe([this](engine::rx::Unit) { _disposable.Clear(); }));
}

const std::string BackButtonHandler::Title = platform::StringUtils::ToLocalizationPattern({"text.exit"});
const std::string BackButtonHandler::Message =
    platform::StringUtils::ToLocalizationPattern({"message.exit.confirmation"});

void BackButtonHandler::OnFocus() {
    _updateDisposable = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { OnUpdate(); });
}

void BackButtonHandler::OnUnfocus() { _updateDisposable.Dispose(); }

void BackButtonHandler::OnUpdate() {
    const engine::input::Input* input = engine::input::Input::Current();
    if (input == nullptr || !input->GetKeyDown(engine::input::KeyCode::Escape)) return;
    _signalBus.Fire(core::SignalOpenConfirmationWindow{Title, Message,
                                                       [] {
                                                           if (auto* loop = engine::app::FrameLoop::Current())
                                                               loop->RequestQuit();
                                                       },
                                                       {}});
}

}  // namespace terrarch::ui::framework
