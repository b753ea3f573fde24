// The HUD's coin and mana counters, which count to each new balance, and its layer of floating "+amount"
// texts.
#pragma once

#include <cstdint>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/core/ui_view.hpp"
#include "game/ecs/core/pop_up_value_text.hpp"
#include "game/ui/framework/ui_collection.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/screens/tool_panel_controller.hpp"

namespace terrarch::core {
struct SignalShowPopUpValueText;
}
namespace terrarch::engine::ui {
class RectTransform;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::persistence {
class IBalanceState;
}
namespace terrarch::platform {
class IGameNotificationsManager;
}
namespace terrarch::ui::framework {
class TextAnimationCurveChanger;
}

namespace terrarch::ui::screens {

class CoinIndicatorView final : public core::UiView {
  public:
    // Editor data.
    engine::ui::Text* coinText = nullptr;
    framework::TextAnimationCurveChanger* textAnimationCurveChanger = nullptr;  // counts coinText

    /// Whether the application has the focus: its value at the view's creation, then every change.
    engine::rx::ReactiveProperty<bool> appHasFocus{true};

    void SetCoinsAmount(std::int32_t amount);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::app::Connection _focus;
};

class ManaIndicatorView final : public core::UiView {
  public:
    // Editor data.
    engine::ui::Text* manaText = nullptr;
    framework::TextAnimationCurveChanger* textAnimationCurveChanger = nullptr;  // counts manaText
    engine::ui::RectTransform* manaIndicatorPlace = nullptr;  // where the counter sits, for guides to point at

    void SetManaAmount(std::int32_t amount);
};

/// The number a counter shows and counts towards. A Set is shown at once; an Add or Sub counts from the
/// last target (not from the number on screen) to the new one. Another kind is std::out_of_range.
class BalanceCounter {
  public:
    explicit BalanceCounter(std::int32_t start) : _last(start) {}
    std::int32_t Last() const { return _last; }
    void Apply(core::ENumeralEventType eventType, std::int32_t value, engine::ui::Text& text,
               framework::TextAnimationCurveChanger& counting);

  private:
    std::int32_t _last;
};

/// Starts from the coins when the HUD is built and follows only the coin signals afterwards. Reports an
/// opening through a local notification each time the application comes back to the foreground.
class CoinIndicatorController final : public framework::UiController<CoinIndicatorView>,
                                      public IGameHudController,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<persistence::IBalanceState&, engine::di::SignalBus&,
                                      platform::IGameNotificationsManager&, CoinIndicatorView&>;
    using Contracts = engine::di::Contracts<framework::IUiController, IGameHudController>;
    CoinIndicatorController(persistence::IBalanceState& balance, engine::di::SignalBus& signalBus,
                            platform::IGameNotificationsManager& notifications, CoinIndicatorView& view)
        : framework::UiController<CoinIndicatorView>(view),
          _balanceState(balance),
          _signalBus(signalBus),
          _notifications(notifications) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }
    std::int32_t LastCoins() const { return _counter.Last(); }

  private:
    void OnFocusChanged(bool hasFocus);

    persistence::IBalanceState& _balanceState;
    engine::di::SignalBus& _signalBus;
    platform::IGameNotificationsManager& _notifications;
    BalanceCounter _counter{0};
    engine::rx::CompositeDisposable _disposables;
};

/// The coin counter's twin for the mana, without the focus report.
class ManaIndicatorController final : public framework::UiController<ManaIndicatorView>,
                                      public IGameHudController,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<persistence::IBalanceState&, engine::di::SignalBus&, ManaIndicatorView&>;
    using Contracts = engine::di::Contracts<framework::IUiController, IGameHudController>;
    ManaIndicatorController(persistence::IBalanceState& balance, engine::di::SignalBus& signalBus,
                            ManaIndicatorView& view)
        : framework::UiController<ManaIndicatorView>(view), _balanceState(balance), _signalBus(signalBus) {}
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }
    std::int32_t LastMana() const { return _counter.Last(); }

  private:
    persistence::IBalanceState& _balanceState;
    engine::di::SignalBus& _signalBus;
    BalanceCounter _counter{0};
    engine::rx::CompositeDisposable _disposables;
};

using PopUpValueTextViewCollection = framework::UiDespawnablePooledCollection<ecs::core::Impls::PopUpValueTextItemView>;

class PopUpValueTextView final : public core::UiView {
  public:
    PopUpValueTextViewCollection* collection = nullptr;  // editor data
};

/// A floating "+amount" over the position of each request; nothing in the game asks for one yet.
class PopUpValueTextController final : public framework::UiController<PopUpValueTextView>,
                                       public IGameHudController,
                                       public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, PopUpValueTextView&>;
    using Contracts = engine::di::Contracts<framework::IUiController, IGameHudController>;
    PopUpValueTextController(engine::di::SignalBus& signalBus, PopUpValueTextView& view)
        : framework::UiController<PopUpValueTextView>(view), _signalBus(signalBus) {}
    void Initialize() override;

  private:
    void OnShowPopUpValueText(const core::SignalShowPopUpValueText& signal);

    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposables;  // for the scene's life
};

}  // namespace terrarch::ui::screens
