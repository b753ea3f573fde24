// The bonus window's daily-bonus tab: the seven days of the week, each with its number, rewards and
// collect button; collecting the available day pays its rewards. Its handler publishes whether a day can
// be collected.
#pragma once

#include <memory>
#include <vector>

#include "engine/di/factory.hpp"
#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/virtual_scroll.hpp"
#include "game/progression/services/daily_bonus_service.hpp"
#include "game/ui/framework/dynamic_ui_view.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/ui_collection.hpp"
#include "game/ui/screens/bonus_types.hpp"

namespace terrarch::engine::di {
class Container;
}
namespace terrarch::progression {
class IRewardService;
}

namespace terrarch::ui::screens {

using DailyBonusRewardCollection = framework::UiPooledCollection<DailyBonusRewardView>;

class DailyBonusView final : public framework::ADynamicUiView {
  public:
    static constexpr const char* BUTTON_NAME = "[DailyBonusItemView] Button - Take";
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    engine::ui::Text* dayNumberText = nullptr;
    DailyBonusRewardCollection* collection = nullptr;
    DailyBonusButtonSpriteChanger* buttonSpriteChanger = nullptr;
    engine::ui::CanvasGroup* bottomLine = nullptr;

    /// Shows the day as it is now; later changes of its state show at the next binding.
    void Set(progression::DailyBonus& dailyBonus);
    void OnClick(std::function<void(progression::DailyBonus&)> onClick) { _onClick = std::move(onClick); }
    void SetVisibilityBottomLine(bool isVisible);

  protected:
    void Start() override;

  private:
    std::function<void(progression::DailyBonus&)> _onClick;
    progression::DailyBonus* _currentDailyBonus = nullptr;
    engine::rx::Disposable _click;
};

/// One day's object in the list.
class DailyBonusViewHolder final : public engine::ui::ViewsHolder {
  public:
    using Inject = engine::di::Inject<engine::di::Container&>;
    using Factory = engine::di::PlaceholderFactory<DailyBonusViewHolder>;
    explicit DailyBonusViewHolder(engine::di::Container& container) : _container(container) {}
    /// Makes the item from the template under `parent`, through the container.
    void Init(const engine::scene::Template& itemTemplate, engine::scene::Transform& parent, int itemIndex);

    DailyBonusView* View = nullptr;

  private:
    engine::di::Container& _container;
};

/// The week list: it takes neither drag nor wheel.
class DailyBonusScrollView final : public engine::ui::VirtualScrollView {
  public:
    using InjectMethod = engine::di::Inject<engine::di::IFactory<DailyBonusViewHolder>&>;
    void Construct(engine::di::IFactory<DailyBonusViewHolder>& factory) { _viewHolderFactory = &factory; }

    // the parameters
    engine::scene::Template itemTemplate;
    bool dragEnabledParameter = false;
    void SetDragEnabled(bool enabled) { dragEnabledParameter = enabled; }

    void Add(std::shared_ptr<progression::DailyBonus> dailyBonus);
    void Clear();
    /// The component has started: every day collected so far is inserted.
    void OnInitialize();
    engine::rx::Observable<std::shared_ptr<progression::DailyBonus>> OnClick() const {
        return _clickCommand.AsObservable();
    }

  protected:
    std::unique_ptr<engine::ui::ViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(engine::ui::ViewsHolder& holder) override;
    void Start() override;

  private:
    engine::di::IFactory<DailyBonusViewHolder>* _viewHolderFactory = nullptr;
    std::vector<std::shared_ptr<progression::DailyBonus>> _dailyBonuses;
    engine::rx::ReactiveCommand<std::shared_ptr<progression::DailyBonus>> _clickCommand;
};

class DailyBonusContentView final : public core::UiView, public IContentView {
  public:
    EBonusType BonusType() const override { return EBonusType::DailyBonus; }
    void SetActive(bool isActive) override { GetGameObject().SetActive(isActive); }
    DailyBonusScrollView& ScrollView() const { return *scrollView; }

    DailyBonusScrollView* scrollView = nullptr;
};

class IDailyBonusTabPanelHandler : public framework::IPanelHandler<DailyBonusContentView> {
  public:
    /// True while a day of the week can be collected; the current value at once.
    virtual engine::rx::IReadOnlyReactiveProperty<bool>& IsRewardAvailable() = 0;
};

class DailyBonusTabPanelHandler final : public framework::APanelHandler<DailyBonusContentView>,
                                        public IDailyBonusTabPanelHandler {
  public:
    using Inject = engine::di::Inject<progression::IDailyBonusService&, progression::IRewardService&>;
    using Contracts = engine::di::Contracts<IDailyBonusTabPanelHandler>;
    DailyBonusTabPanelHandler(progression::IDailyBonusService& dailyBonusService,
                              progression::IRewardService& rewardService)
        : _dailyBonusService(dailyBonusService), _rewardService(rewardService) {}

    DailyBonusContentView& View() const override { return framework::APanelHandler<DailyBonusContentView>::View(); }
    /// Takes the week once; the content ends inactive.
    void Initialize(DailyBonusContentView& view, framework::EWindowLayer layer) override;
    engine::rx::IReadOnlyReactiveProperty<bool>& IsRewardAvailable() override { return _isRewardAvailable; }

  private:
    void OnDailyBonusClick(progression::DailyBonus& day);

    progression::IDailyBonusService& _dailyBonusService;
    progression::IRewardService& _rewardService;
    std::vector<std::shared_ptr<progression::DailyBonus>> _dailyBonuses;
    engine::rx::ReactiveProperty<bool> _isRewardAvailable{false};
    engine::rx::CompositeDisposable _disposables;
};

}  // namespace terrarch::ui::screens
