// The tutorial's fourteen steps: each factory builds, for its step entity, one sequence of tutorial tasks
// and short actions that point the player at an element of the game's screens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/reel_group_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/progression/contracts/tutorial_step_factory.hpp"

namespace terrarch::engine::bt {
class BehaviourTreeBuilder;
}
namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::scene {
class GameObject;
class Transform;
}
namespace terrarch::engine::ui {
class Button;
class RectTransform;
}  // namespace terrarch::engine::ui
namespace terrarch::core {
class PixelSpriteCatalogue;
}
namespace terrarch::data {
class ITutorialIconsDatabase;
class ISlotReelChangeDatabase;
class ITechnologyDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::persistence {
class IBalanceState;
}
namespace terrarch::ui::framework {
class IMenuPanelHandler;
class IUiFilter;
class SettingButtonView;
class UiFilterManager;
}  // namespace terrarch::ui::framework
namespace terrarch::ui::screens {
class BonusPanelView;
class BuyTechnologyView;
class FingerView;
class FingersView;
class ManaIndicatorView;
class SlotsView;
class TechnologiesView;
class TechnologyTreeView;
class ToolItemView;
class ToolPanelView;
class TutorialBackgroundView;
}  // namespace terrarch::ui::screens
namespace terrarch::world::map {
class DrawView;
class ICameraService;
}  // namespace terrarch::world::map

namespace terrarch::progression {

class ISlotMachineService;

/// What every step uses: the input filter, the fingers, the signal bus, the background with its mask and
/// the message icons.
class TutorialStepKit {
  public:
    using Inject = engine::di::Inject<ui::framework::IUiFilter&, ui::framework::UiFilterManager&,
                                      ui::screens::FingersView&, engine::di::SignalBus&,
                                      ui::screens::TutorialBackgroundView&, const data::ITutorialIconsDatabase&,
                                      const core::PixelSpriteCatalogue&>;
    // Each initialiser has the form member(parameter): the name outside the brackets is the field,
    // the one inside the argument of the same name. All the fields are references, so the kit owns
    // none of these objects, they have to outlive it, and a kit cannot be assigned to.
    TutorialStepKit(ui::framework::IUiFilter& uiFilter, ui::framework::UiFilterManager& filterManager,
                    ui::screens::FingersView& fingers, engine::di::SignalBus& signalBus,
                    ui::screens::TutorialBackgroundView& background, const data::ITutorialIconsDatabase& icons,
                    const core::PixelSpriteCatalogue& sprites)
        : uiFilter(uiFilter), filterManager(filterManager), fingers(fingers), signalBus(signalBus),
          background(background), icons(icons), sprites(sprites) {}

    ui::framework::IUiFilter& uiFilter;
    ui::framework::UiFilterManager& filterManager;
    ui::screens::FingersView& fingers;
    engine::di::SignalBus& signalBus;
    ui::screens::TutorialBackgroundView& background;
    // Icons and sprites are held const, so steps read them through the kit, while the filters,
    // fingers, bus and background can be changed through it by whichever step holds it.
    const data::ITutorialIconsDatabase& icons;
    const core::PixelSpriteCatalogue& sprites;
};

// Common base of the steps. It keeps a step's name and place in the order and offers sequence
// pieces that append to a builder; Create stays abstract here and comes from the derived classes.
// A factory is not the running step: the progress flags sit on the TutorialEntity, which
// TutorialExecuteSystem follows.
class ATutorialStepFactory : public ITutorialStepFactory {
  public:
    using Contracts = engine::di::Contracts<ITutorialStepFactory>;
    // Gives -1 until SetIndex has run. TutorialExecuteSystem passes this value to IsLastStep when
    // it creates a following step, so the index has to be assigned before the tutorial gets that
    // far.
    std::int32_t Index() const override { return _index; }
    void SetIndex(std::int32_t index) override { _index = index; }
    // Returns a reference into the factory, valid as long as the factory lives; copy the string if
    // it must last longer.
    const std::string& Name() const override { return _name; }

  protected:
    // The name serves twice, as Name() and as the tail of the message key: "hello" gives
    // "tutorial.message.hello". Renaming a step therefore also changes the text key it asks for.
    ATutorialStepFactory(TutorialStepKit& kit, std::string name) : _kit(kit), _name(std::move(name)) {}
    /// "tutorial.message." and the step's name.
    std::string MessageKey() const { return "tutorial.message." + _name; }

    // The shared pieces of the step sequences.
    void OpenBackground(engine::bt::BehaviourTreeBuilder& b);
    /// The message window with the step's key and the icon of that name, fetched now.
    void MessageWindow(engine::bt::BehaviourTreeBuilder& b, const std::string& icon);
    // Takes a complete key from the caller, where MessageWindow relies on the step's own key.
    void TextWindow(engine::bt::BehaviourTreeBuilder& b, const std::string& key);
    void WaitBackgroundClick(engine::bt::BehaviourTreeBuilder& b);
    void Back(engine::bt::BehaviourTreeBuilder& b);
    // The target is a function and not a reference, so the rectangle can be looked up when the
    // mask is shown instead of when the sequence is built. Whatever the function captures must
    // still be alive at that later moment.
    void Mask(engine::bt::BehaviourTreeBuilder& b, std::function<engine::ui::RectTransform&()> target, float scale);
    void HideMask(engine::bt::BehaviourTreeBuilder& b);
    // The entity is the step to be marked. TutorialExecuteSystem::Update leaves a step only once
    // its completed flag is set, so a sequence that never gets that far holds the tutorial where
    // it is.
    void Complete(engine::bt::BehaviourTreeBuilder& b, ecs::generated::TutorialEntity& entity);
    /// Only the object of `target` takes user-interface hits.
    void BlockUiOn(engine::bt::BehaviourTreeBuilder& b, std::function<engine::scene::GameObject&()> target);
    // The finger is chosen while the sequence is being built, but its parent and target are
    // functions and can be resolved later, when the screen they belong to is in place.
    void Finger(engine::bt::BehaviourTreeBuilder& b, ui::screens::FingerView& finger,
                std::function<engine::scene::Transform&()> parent,
                std::function<engine::ui::RectTransform&()> target);
    /// Drops the filter, hides the finger.
    void CompleteStepAction(engine::bt::BehaviourTreeBuilder& b, ui::screens::FingerView& finger);
    void BlockAll(engine::bt::BehaviourTreeBuilder& b, bool blockAll);
    // The button is also given by a function. WaitClickOnButtonTask calls such a function once, in
    // OnStart, and listens to that one button from then on, so a button replaced during the wait
    // would not be heard.
    void WaitClick(engine::bt::BehaviourTreeBuilder& b, std::function<engine::ui::Button&()> button);

    // Not owned; the kit has to outlive the factory. It is protected so that the derived steps can
    // reach the shared objects without each having to inject them.
    TutorialStepKit& _kit;

  private:
    std::string _name;
    // -1 means that the step has not been given a place in the order yet.
    std::int32_t _index = -1;
};

/// A message with an icon over the background, closed by a tap.
class HelloTutorialStepFactory final : public ATutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&>;
    explicit HelloTutorialStepFactory(TutorialStepKit& kit) : ATutorialStepFactory(kit, "hello") {}
    // The sequence is assembled for the entity passed in. TutorialExecuteSystem later ticks the
    // tree it finds in the entity's StepBehaviour, so waiting belongs in tasks of the tree and not
    // in this call.
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;
};

// Being the last step does not follow from this class or its name: TutorialExecuteSystem asks
// ITutorialService::IsLastStep with the factory's index and puts the answer on the entity.
class EndTutorialStepFactory final : public ATutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&>;
    explicit EndTutorialStepFactory(TutorialStepKit& kit) : ATutorialStepFactory(kit, "end") {}
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;
};

/// Picking the tool of `ToolType` in the tool panel.
class AChooseToolTutorialStepFactory : public ATutorialStepFactory {
  public:
    // One Create serves the tool-picking steps; a subclass supplies its tool and replaces the
    // protected Build methods where its sequence has to differ.
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;

  protected:
    AChooseToolTutorialStepFactory(TutorialStepKit& kit, std::string name, ui::screens::ToolPanelView& toolPanel)
        : ATutorialStepFactory(kit, std::move(name)), _toolPanel(toolPanel) {}
    // Pure virtual, so it must not be called from this class's constructor, where the subclass
    // part does not exist yet. ToolItem() searches the panel for this tool.
    virtual data::EToolType ToolType() const = 0;
    // This hook and the two below have default versions. An override replaces the default entirely
    // unless it calls it, so it must append whatever it still needs from it.
    virtual void BuildBlockUi(engine::bt::BehaviourTreeBuilder& b);
    virtual void BuildWaitAction(engine::bt::BehaviourTreeBuilder& b);
    // Receives the entity besides the builder, because finishing concerns the step itself. An
    // override still has to see that the step ends up completed, or the next one is never created.
    virtual void BuildComplete(engine::bt::BehaviourTreeBuilder& b, ecs::generated::TutorialEntity& entity);
    /// The first item of the panel showing the tool, looked up at every use; throws without one.
    ui::screens::ToolItemView& ToolItem() const;

    // The panel is kept and not one of its items, since ToolItem() searches again at every use and
    // so does not hold on to an item the panel may have replaced.
    ui::screens::ToolPanelView& _toolPanel;
};

class ChooseHumanToolTutorialStepFactory final : public AChooseToolTutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&, ui::screens::ToolPanelView&>;
    ChooseHumanToolTutorialStepFactory(TutorialStepKit& kit, ui::screens::ToolPanelView& toolPanel)
        : AChooseToolTutorialStepFactory(kit, "choose_human_tool", toolPanel) {}

  protected:
    // This is the tool in the panel. The check for a Human on the map, in
    // WaitDrawClickCompleteActiveTask, uses data::EObjectType::Human, which is a different enum.
    data::EToolType ToolType() const override { return data::EToolType::Human; }
    // The wait for the choice keeps the base version; the blocking here and the completion below
    // are specific to this step.
    void BuildBlockUi(engine::bt::BehaviourTreeBuilder& b) override;
    void BuildComplete(engine::bt::BehaviourTreeBuilder& b, ecs::generated::TutorialEntity& entity) override;
};

/// A tap on the map that puts a Human there.
class DrawHumanClickTutorialStepFactory final : public ATutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&, world::map::DrawView&, ecs::core::IGameUtils&,
                                      world::map::ICameraService&>;
    // The three objects beyond the kit match what WaitDrawClickCompleteActiveTask works with:
    // pointer releases from the draw view, the units on the map from the game utilities, and the
    // camera service, which it tells to stop moving on each update.
    DrawHumanClickTutorialStepFactory(TutorialStepKit& kit, world::map::DrawView& drawView,
                                      ecs::core::IGameUtils& gameUtils, world::map::ICameraService& cameraService)
        : ATutorialStepFactory(kit, "draw_human_click"), _drawView(drawView), _gameUtils(gameUtils),
          _cameraService(cameraService) {}
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;

  private:
    world::map::DrawView& _drawView;
    ecs::core::IGameUtils& _gameUtils;
    world::map::ICameraService& _cameraService;
};

/// The text window with the step's key over the background, closed by a tap.
class IntroManaTutorialStepFactory final : public ATutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&, ui::screens::ManaIndicatorView&>;
    IntroManaTutorialStepFactory(TutorialStepKit& kit, ui::screens::ManaIndicatorView& mana)
        : ATutorialStepFactory(kit, "intro_mana"), _mana(mana) {}
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;

  private:
    ui::screens::ManaIndicatorView& _mana;
};

// Needs nothing but the kit, so this introduction has no reference to the slots screen; the steps
// that press its buttons inject SlotsView themselves.
class IntroSlotMachineTutorialStepFactory final : public ATutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&>;
    explicit IntroSlotMachineTutorialStepFactory(TutorialStepKit& kit)
        : ATutorialStepFactory(kit, "intro_slot_machine") {}
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;
};

class IntroTechnologyTutorialStepFactory final : public ATutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&>;
    explicit IntroTechnologyTutorialStepFactory(TutorialStepKit& kit)
        : ATutorialStepFactory(kit, "intro_technology") {}
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;
};

/// A click on a button of the bonus panel, pointed at by the up-right finger.
class AClickUpRightButtonTutorialStepFactory : public ATutorialStepFactory {
  public:
    // Shared by the steps that open a screen from the bonus panel; they differ in their name and
    // in the button that GetButton returns.
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;

  protected:
    AClickUpRightButtonTutorialStepFactory(TutorialStepKit& kit, std::string name,
                                           ui::framework::IMenuPanelHandler& menuPanel,
                                           ui::framework::SettingButtonView& settingButton)
        : ATutorialStepFactory(kit, std::move(name)), _menuPanel(menuPanel), _settingButton(settingButton) {}
    // Deliberately not const, as an override may change state: the technology step touches the
    // balance here. An override should give a sensible result when called more than once.
    virtual engine::ui::Button& GetButton() = 0;

    ui::framework::IMenuPanelHandler& _menuPanel;
    ui::framework::SettingButtonView& _settingButton;
};

class OpenSlotMachineTutorialStepFactory final : public AClickUpRightButtonTutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&, ui::framework::IMenuPanelHandler&, ui::framework::SettingButtonView&,
                                      ui::screens::BonusPanelView&>;
    // The menu panel and the setting button go to the base, which keeps them for the shared
    // sequence; the bonus panel stays here because GetButton is what needs it.
    OpenSlotMachineTutorialStepFactory(TutorialStepKit& kit, ui::framework::IMenuPanelHandler& menuPanel,
                                       ui::framework::SettingButtonView& settingButton, ui::screens::BonusPanelView& bonus)
        : AClickUpRightButtonTutorialStepFactory(kit, "open_slot_machine", menuPanel, settingButton), _bonus(bonus) {}

  protected:
    engine::ui::Button& GetButton() override;

  private:
    ui::screens::BonusPanelView& _bonus;
};

/// The technologies button; every lookup first raises the coins to the price of the first technology.
class OpenTechnologyTutorialStepFactory final : public AClickUpRightButtonTutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&, ui::framework::IMenuPanelHandler&, ui::framework::SettingButtonView&,
                                      ui::screens::BonusPanelView&, persistence::IBalanceState&,
                                      const data::ITechnologyDatabase&>;
    OpenTechnologyTutorialStepFactory(TutorialStepKit& kit, ui::framework::IMenuPanelHandler& menuPanel,
                                      ui::framework::SettingButtonView& settingButton, ui::screens::BonusPanelView& bonus,
                                      persistence::IBalanceState& balance, const data::ITechnologyDatabase& technologies)
        : AClickUpRightButtonTutorialStepFactory(kit, "open_technology", menuPanel, settingButton), _bonus(bonus),
          _balance(balance), _technologies(technologies) {}

  protected:
    // Not a plain getter. Since a lookup can raise the coins, an extra call, even one added for
    // logging, can alter the player's balance. With a price of 100 and 30 coins, a lookup leaves
    // 100.
    engine::ui::Button& GetButton() override;

  private:
    ui::screens::BonusPanelView& _bonus;
    // Held non-const because the button lookup writes the coins; the technology table below is
    // only read for the price.
    persistence::IBalanceState& _balance;
    const data::ITechnologyDatabase& _technologies;
};

/// The guided spins, one on each of the table's tutorial reel groups, then the default reels.
class PressSpinSlotTutorialStepFactory final : public ATutorialStepFactory {
  public:
    // Length in seconds of the wait that goes with a spin. Being a compile-time constant, it does
    // not follow any change in the length of the reel animation.
    static constexpr float kSpinWaitSeconds = 2.5f;
    using Inject = engine::di::Inject<TutorialStepKit&, ui::screens::SlotsView&, ISlotMachineService&,
                                      const data::ISlotReelChangeDatabase&>;
    PressSpinSlotTutorialStepFactory(TutorialStepKit& kit, ui::screens::SlotsView& slots,
                                     ISlotMachineService& slotMachine, const data::ISlotReelChangeDatabase& reels)
        : ATutorialStepFactory(kit, "press_spin"), _slots(slots), _slotMachine(slotMachine), _reels(reels) {}
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;

  private:
    void SwitchReels(engine::bt::BehaviourTreeBuilder& b);

    ui::screens::SlotsView& _slots;
    ISlotMachineService& _slotMachine;
    const data::ISlotReelChangeDatabase& _reels;
    // The reel list and the counter below belong to the factory and not to the step entity, so
    // trees built by the same factory share them, and progress left from one would be seen by
    // another.
    std::vector<data::EReelGroupType> _tutorialReels;
    // Counts from zero. With three tutorial reel groups there are three guided spins before the
    // default reels return.
    std::size_t _spinsCounter = 0;
};

/// A close button pointed at by the up-right finger.
class ACloseButtonTutorialStepFactory : public ATutorialStepFactory {
  public:
    // Shared by the closing steps; a subclass names the button and the finger's parent, and may
    // add tasks of its own through AddEndSteps.
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;

  protected:
    using ATutorialStepFactory::ATutorialStepFactory;
    virtual engine::ui::Button& GetButton() = 0;
    // Separate from the button, so the finger can be attached to a different part of the screen
    // than the button it points at.
    virtual engine::scene::Transform& FingerParent() = 0;
    // Optional hook: the empty body means that a subclass with nothing to add need not override
    // it, as CloseSlotMachineTutorialStepFactory does not.
    virtual void AddEndSteps(engine::bt::BehaviourTreeBuilder&) {}
};

class CloseSlotMachineTutorialStepFactory final : public ACloseButtonTutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&, ui::screens::SlotsView&>;
    CloseSlotMachineTutorialStepFactory(TutorialStepKit& kit, ui::screens::SlotsView& slots)
        : ACloseButtonTutorialStepFactory(kit, "close_slot_machine"), _slots(slots) {}

  protected:
    engine::ui::Button& GetButton() override;
    engine::scene::Transform& FingerParent() override;

  private:
    ui::screens::SlotsView& _slots;
};

class CloseTechnologyTutorialStepFactory final : public ACloseButtonTutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&, ui::screens::TechnologiesView&>;
    CloseTechnologyTutorialStepFactory(TutorialStepKit& kit, ui::screens::TechnologiesView& technologies)
        : ACloseButtonTutorialStepFactory(kit, "close_technology"), _technologies(technologies) {}

  protected:
    engine::ui::Button& GetButton() override;
    engine::scene::Transform& FingerParent() override;
    // Appends one Back to the sequence, which the slot machine's closing step does without.
    void AddEndSteps(engine::bt::BehaviourTreeBuilder& b) override { Back(b); }

  private:
    ui::screens::TechnologiesView& _technologies;
};

/// The third node of the first technology page in view, found when the tree is first built.
class PressOnTechnologyTutorialStepFactory final : public ATutorialStepFactory {
  public:
    // Zero-based, so 2 is the third node; a page has to hold at least three nodes for this index
    // to exist.
    static constexpr std::size_t BUTTON_INDEX = 2;
    using Inject = engine::di::Inject<TutorialStepKit&, ui::screens::TechnologiesView&>;
    PressOnTechnologyTutorialStepFactory(TutorialStepKit& kit, ui::screens::TechnologiesView& technologies)
        : ATutorialStepFactory(kit, "press_architecture_technology"), _technologies(technologies) {}
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;

  private:
    ui::screens::TechnologiesView& _technologies;
    // Both pointers are null until the tree is first built and own nothing. They point into the
    // technologies screen, so the page and its button must stay alive for as long as a tree uses
    // them.
    ui::screens::TechnologyTreeView* _page = nullptr;
    engine::ui::Button* _button = nullptr;
};

class PressBuyArchitectureTutorialStepFactory final : public ATutorialStepFactory {
  public:
    using Inject = engine::di::Inject<TutorialStepKit&, ui::screens::BuyTechnologyView&>;
    PressBuyArchitectureTutorialStepFactory(TutorialStepKit& kit, ui::screens::BuyTechnologyView& buy)
        : ATutorialStepFactory(kit, "press_buy_architecture"), _buy(buy) {}
    std::shared_ptr<engine::bt::BehaviourTree> Create(ecs::generated::TutorialEntity& entity) override;

  private:
    ui::screens::BuyTechnologyView& _buy;
};

}  // namespace terrarch::progression
