// The tutorial's steps.
#include "game/progression/tutorial/tutorial_steps.hpp"

#include <stdexcept>

#include "engine/bt/behaviour_tree.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/virtual_scroll.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/core/ui_spatial_extensions.hpp"
#include "game/data/slot_tables.hpp"
#include "game/data/technology_tables.hpp"
#include "game/data/tutorial_icons_database.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/progression/tutorial/tutorial_tasks.hpp"
#include "game/ui/framework/ui_filter.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/buy_technology.hpp"
#include "game/ui/screens/counters.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/technology_tree_views.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/world/map/touch/draw_view.hpp"

namespace terrarch::progression {

using engine::bt::BehaviourTreeBuilder;
using engine::bt::TaskStatus;
using engine::ui::RectTransform;

namespace {

/// An action of the sequence that does its work and succeeds in the same tick.
void Instant(BehaviourTreeBuilder& b, std::string name, std::function<void()> action) {
    // The action runs when the tree reaches this node, not while the step is being built. Whatever
    // it captures by pointer or reference, usually the factory itself or a finger, must therefore
    // live as long as the tree.
    b.Do(std::move(name), [action = std::move(action)] {
        action();
        return TaskStatus::Success;
    });
}

RectTransform& RectOf(const engine::ui::Selectable& element) { return RectTransform::Of(element.GetGameObject()); }

}  // namespace

void ATutorialStepFactory::OpenBackground(BehaviourTreeBuilder& b) {
    b.AddNode(std::make_unique<OpenWindowTask<ui::screens::TutorialBackgroundWindow>>(_kit.signalBus));
}

void ATutorialStepFactory::MessageWindow(BehaviourTreeBuilder& b, const std::string& icon) {
    // The message key, the icon and the sprite are all resolved here, while the tree is built,
    // unlike the targets of the mask, the finger and the filter, which are passed on as functions.
    b.AddNode(std::make_unique<OpenTutorialWindowTask>(_kit.signalBus, MessageKey(),
                                                       _kit.sprites.Get(_kit.icons.Get(icon))));
}

void ATutorialStepFactory::TextWindow(BehaviourTreeBuilder& b, const std::string& key) {
    b.AddNode(std::make_unique<OpenTextTutorialWindowTask>(_kit.signalBus, key));
}

void ATutorialStepFactory::WaitBackgroundClick(BehaviourTreeBuilder& b) {
    b.AddNode(std::make_unique<WaitTutorialViewClosedTask>(_kit.background, _kit.signalBus));
}

void ATutorialStepFactory::Back(BehaviourTreeBuilder& b) { b.AddNode(std::make_unique<BackWindowTask>(_kit.signalBus)); }

void ATutorialStepFactory::Mask(BehaviourTreeBuilder& b, std::function<RectTransform&()> target, float scale) {
    // The target is handed over as a function, so building the node does not need the target
    // element to exist yet.
    b.AddNode(std::make_unique<ShowMaskImageTask>(_kit.background, std::move(target), scale));
}

void ATutorialStepFactory::HideMask(BehaviourTreeBuilder& b) {
    b.AddNode(std::make_unique<HideMaskImageTask>(_kit.background));
}

void ATutorialStepFactory::Complete(BehaviourTreeBuilder& b, ecs::generated::TutorialEntity& entity) {
    b.AddNode(std::make_unique<CompleteTutorialStepTask>(entity));
}

void ATutorialStepFactory::BlockUiOn(BehaviourTreeBuilder& b, std::function<engine::scene::GameObject&()> target) {
    // The target's id is read when the action runs, so the element has to exist by then but not at
    // build time. The filter holds this one id and outlasts the action; CompleteStepAction() is
    // what drops it, so a step that calls BlockUiOn() needs that call later in its sequence.
    Instant(b, "block ui", [this, target = std::move(target)] { _kit.filterManager.SetFilter({target().InstanceId()}); });
}

void ATutorialStepFactory::Finger(BehaviourTreeBuilder& b, ui::screens::FingerView& finger,
                                  std::function<engine::scene::Transform&()> parent,
                                  std::function<RectTransform&()> target) {
    // The parent is resolved once, when the action runs, while the position goes to Show() as a
    // function that can be asked again if the target moves. The inner lambda copies the target
    // because it may be called after this action has returned. The finger is captured by reference
    // and must outlive the tree.
    Instant(b, "show finger", [&finger, parent = std::move(parent), target = std::move(target)] {
        finger.Show(parent(), [target] { return core::RectTransformExtensions::GetRectCenterPosition(target()); });
    });
}

void ATutorialStepFactory::CompleteStepAction(BehaviourTreeBuilder& b, ui::screens::FingerView& finger) {
    // Undoes BlockUiOn() and Finger() together, once the awaited input has come. Pass the same
    // finger that was shown, as the other ones are not touched. A block set with BlockAll() stays
    // in force, because it is kept in the UI filter and not in the filter manager.
    Instant(b, "complete step action", [this, &finger] {
        _kit.filterManager.DropFilter();
        finger.Hide();
    });
}

void ATutorialStepFactory::BlockAll(BehaviourTreeBuilder& b, bool blockAll) {
    // The flag stays as set after the step has ended, so each BlockAll(b, true) needs a matching
    // false, be it later in the same step or in a following one.
    Instant(b, blockAll ? "block all" : "unblock all", [this, blockAll] { _kit.uiFilter.SetBlockAll(blockAll); });
}

void ATutorialStepFactory::WaitClick(BehaviourTreeBuilder& b, std::function<engine::ui::Button&()> button) {
    b.AddNode(std::make_unique<WaitClickOnButtonTask>(std::move(button)));
}

// --- the message and text steps

std::shared_ptr<engine::bt::BehaviourTree> HelloTutorialStepFactory::Create(ecs::generated::TutorialEntity& entity) {
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    OpenBackground(b);
    MessageWindow(b, "hello");
    WaitBackgroundClick(b);
    Complete(b, entity);
    Back(b);
    return b.End().Build();
}

std::shared_ptr<engine::bt::BehaviourTree> EndTutorialStepFactory::Create(ecs::generated::TutorialEntity& entity) {
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    // This Back runs before the step has opened anything, so it acts on what earlier steps left
    // open. The two at the end come after the step's own background and message, and completion is
    // reported last.
    Back(b);
    OpenBackground(b);
    MessageWindow(b, "end");
    WaitBackgroundClick(b);
    Back(b);
    Back(b);
    Complete(b, entity);
    return b.End().Build();
}

std::shared_ptr<engine::bt::BehaviourTree> IntroManaTutorialStepFactory::Create(ecs::generated::TutorialEntity& entity) {
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    OpenBackground(b);
    TextWindow(b, MessageKey());
    // the mask stays on the counter until the slot machine's step moves it
    Mask(b, [this]() -> RectTransform& { return *_mana.manaIndicatorPlace; }, 600);
    WaitBackgroundClick(b);
    Complete(b, entity);
    Back(b);
    return b.End().Build();
}

std::shared_ptr<engine::bt::BehaviourTree> IntroSlotMachineTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    OpenBackground(b);
    TextWindow(b, MessageKey());
    WaitBackgroundClick(b);
    Complete(b, entity);
    Back(b);
    return b.End().Build();
}

std::shared_ptr<engine::bt::BehaviourTree> IntroTechnologyTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    OpenBackground(b);
    TextWindow(b, MessageKey());
    BlockAll(b, false);  // the spins left every hit blocked
    WaitBackgroundClick(b);
    Back(b);
    Complete(b, entity);
    return b.End().Build();
}

// --- choosing a tool

ui::screens::ToolItemView& AChooseToolTutorialStepFactory::ToolItem() const {
    // Pooled items may have no tool type, and reading an empty optional would be undefined, hence
    // the has_value() check before the comparison. The search is repeated at each use instead of
    // keeping a pointer, so it follows the pool's current contents. If no item has the step's tool
    // type, it throws.
    for (ui::screens::ToolItemView* item : *_toolPanel.toolPooledCollection)
        if (item->ToolType.has_value() && *item->ToolType == ToolType()) return *item;
    throw std::out_of_range("[AChooseToolTutorialStepFactory] No tool item of " + std::string(Name()));
}

void AChooseToolTutorialStepFactory::BuildBlockUi(BehaviourTreeBuilder& b) {
    OpenBackground(b);
    // The filter lets in the toggle's own object, which is the one BuildWaitAction() waits on.
    // Both must name the same element, or the step could not be finished by the player.
    BlockUiOn(b, [this]() -> engine::scene::GameObject& { return ToolItem().toggle->GetGameObject(); });
    Finger(b, *_kit.fingers.downFinger, [this]() -> engine::scene::Transform& { return _toolPanel.GetTransform(); },
           [this]() -> RectTransform& { return RectOf(*ToolItem().toggle); });
    Mask(b, [this]() -> RectTransform& { return RectOf(*ToolItem().toggle); }, 600);
}

void AChooseToolTutorialStepFactory::BuildWaitAction(BehaviourTreeBuilder& b) {
    b.AddNode(std::make_unique<WaitToggleActiveTask>([this]() -> engine::ui::Toggle& { return *ToolItem().toggle; }));
    CompleteStepAction(b, *_kit.fingers.downFinger);
}

void AChooseToolTutorialStepFactory::BuildComplete(BehaviourTreeBuilder& b, ecs::generated::TutorialEntity& entity) {
    HideMask(b);
    Back(b);
    Complete(b, entity);
}

std::shared_ptr<engine::bt::BehaviourTree> AChooseToolTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    // The three parts share one builder and add to the same open sequence, so their order is the
    // order of play: block and point, wait for the toggle, then clean up and complete. A part must
    // not close the sequence itself; End() is called once, below.
    BuildBlockUi(b);
    BuildWaitAction(b);
    BuildComplete(b, entity);
    return b.End().Build();
}

void ChooseHumanToolTutorialStepFactory::BuildBlockUi(BehaviourTreeBuilder& b) {
    // The base part goes first so that the background is opened before the text window.
    AChooseToolTutorialStepFactory::BuildBlockUi(b);
    TextWindow(b, "tutorial.message.spawn_human");
}

void ChooseHumanToolTutorialStepFactory::BuildComplete(BehaviourTreeBuilder& b,
                                                       ecs::generated::TutorialEntity& entity) {
    AChooseToolTutorialStepFactory::BuildComplete(b, entity);
    // One more Back than the base part makes, for the text window that BuildBlockUi() added. It
    // comes after the completion, because the base part already ends with that.
    Back(b);
}

// --- the tap on the map

std::shared_ptr<engine::bt::BehaviourTree> DrawHumanClickTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    RectTransform& mask = _kit.background.MaskImageRect();
    // Done while the tree is built, before its first tick. It puts the mask at its parent's
    // origin, clearing the place where an earlier step may have left it.
    mask.GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    OpenBackground(b);
    BlockUiOn(b, [this]() -> engine::scene::GameObject& { return _drawView.GetGameObject(); });
    Instant(b, "show finger", [this] {
        // The tap goes to the map and not to a button, so there is no rect to follow: the position
        // is a constant zero, and the Finger() helper, which needs a target rect, is not used.
        _kit.fingers.downFinger->Show(_drawView.GetTransform(), [] { return engine::scene::Vector3{0, 0, 0}; });
    });
    // The mask is passed as its own target, since no UI element marks the spot. Capturing the
    // local reference is valid after Create() returns, because the lambda refers to the rect
    // itself and not to the local name.
    Mask(b, [&mask]() -> RectTransform& { return mask; }, 600);
    b.AddNode(std::make_unique<WaitDrawClickCompleteActiveTask>(_drawView, _gameUtils, _cameraService));
    CompleteStepAction(b, *_kit.fingers.downFinger);
    // CompleteStepAction() has just dropped the filter, so without this block the player's taps
    // would get through during the one-second wait. The block is lifted as the last action, after
    // the completion.
    BlockAll(b, true);
    HideMask(b);
    Back(b);
    b.Wait(1.0f);
    Complete(b, entity);
    BlockAll(b, false);
    return b.End().Build();
}

// --- the bonus panel's buttons

std::shared_ptr<engine::bt::BehaviourTree> AClickUpRightButtonTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    GetButton();  // looked up when the tree is built, and again at each use
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    OpenBackground(b);
    BlockUiOn(b, [this]() -> engine::scene::GameObject& { return GetButton().GetGameObject(); });
    // The finger is attached to the settings button's transform but aimed at the centre of the
    // button that GetButton() returns.
    Finger(b, *_kit.fingers.upRightFinger,
           [this]() -> engine::scene::Transform& { return _settingButton.GetTransform(); },
           [this]() -> RectTransform& { return RectOf(GetButton()); });
    Instant(b, "keep the menu", [this] { _menuPanel.DisableSingleAutoHide(); });
    Mask(b, [this]() -> RectTransform& { return RectOf(GetButton()); }, 600);
    WaitClick(b, [this]() -> engine::ui::Button& { return GetButton(); });
    CompleteStepAction(b, *_kit.fingers.upRightFinger);
    HideMask(b);
    Complete(b, entity);
    return b.End().Build();
}

engine::ui::Button& OpenSlotMachineTutorialStepFactory::GetButton() { return *_bonus.slotMachineButton; }

engine::ui::Button& OpenTechnologyTutorialStepFactory::GetButton() {
    // the player can always afford the first technology
    const std::int32_t price = _technologies.Get(data::ETechnologyType::Architecture1).points;
    // The balance is only ever raised: with a price of 5, 3 coins become 5 and 8 stay 8.
    // GetButton() is called several times per step, first by Create() itself, so this has to be
    // harmless when repeated. A caller that only wants the button still triggers the top-up.
    if (_balance.Coins().Value() < price) _balance.Coins().Set(price);
    return *_bonus.technologiesButton;
}

// --- the spins

void PressSpinSlotTutorialStepFactory::SwitchReels(BehaviourTreeBuilder& b) {
    Instant(b, "switch reels", [this] {
        _kit.fingers.downFinger->Show(_slots.GetTransform(), [this] {
            return core::RectTransformExtensions::GetRectCenterPosition(RectOf(*_slots.spinButton));
        });
        // The counter is read when the action runs, so each run takes the next group of the list.
        // at() throws if the action runs more often than there are groups.
        _slotMachine.SetReelsType(_tutorialReels.at(_spinsCounter), true);
        ++_spinsCounter;
    });
}

std::shared_ptr<engine::bt::BehaviourTree> PressSpinSlotTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    // The list is fetched and the counter reset for every new tree, so a step created again starts
    // from the first group. The loop below adds one round per group, which keeps the number of
    // SwitchReels() actions equal to the list's size.
    _tutorialReels = _reels.GetTutorialReels();
    _spinsCounter = 0;
    auto spinButton = [this]() -> engine::ui::Button& { return *_slots.spinButton; };
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    // Set once for all the rounds and dropped only after the last one, so the spin button stays
    // the only allowed target throughout.
    BlockUiOn(b, [this]() -> engine::scene::GameObject& { return _slots.spinButton->GetGameObject(); });
    // With three groups the rounds use groups 0, 1 and 2. Round 0 also opens the background and
    // shows the mask; rounds 1 and 2 begin blocked by the round before and unblock themselves. An
    // empty list adds no rounds and goes straight to the default reels.
    for (std::size_t spin = 0; spin < _tutorialReels.size(); ++spin) {
        if (spin == 0) {
            OpenBackground(b);
            Mask(b, [this]() -> RectTransform& { return RectOf(*_slots.spinButton); }, 600);
            SwitchReels(b);
        } else {
            // The reels are switched while input is still blocked, so a tap cannot start a spin
            // with the previous group.
            SwitchReels(b);
            BlockAll(b, false);
        }
        WaitClick(b, spinButton);
        BlockAll(b, true);  // the reels stop before the next tap counts
        if (spin == 0) {
            // Only the first round opened the background and the mask, so only that round takes
            // them away.
            HideMask(b);
            Back(b);
        }
        Instant(b, "hide finger", [this] { _kit.fingers.downFinger->Hide(); });
        b.Wait(kSpinWaitSeconds);
    }
    // Puts the machine back on its normal reels; otherwise later spins would keep using the last
    // tutorial group.
    Instant(b, "default reels", [this] { _slotMachine.SetReelsType(data::EReelGroupType::Default, true); });
    // This drops the filter but not the block from the last round, which stays on beyond this
    // step.
    CompleteStepAction(b, *_kit.fingers.downFinger);
    Complete(b, entity);
    return b.End().Build();
}

// --- the close buttons

std::shared_ptr<engine::bt::BehaviourTree> ACloseButtonTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    OpenBackground(b);
    BlockUiOn(b, [this]() -> engine::scene::GameObject& { return GetButton().GetGameObject(); });
    Finger(b, *_kit.fingers.upRightFinger, [this]() -> engine::scene::Transform& { return FingerParent(); },
           [this]() -> RectTransform& { return RectOf(GetButton()); });
    Mask(b, [this]() -> RectTransform& { return RectOf(GetButton()); }, 700);
    WaitClick(b, [this]() -> engine::ui::Button& { return GetButton(); });
    CompleteStepAction(b, *_kit.fingers.upRightFinger);
    // A place for subclasses to add their own actions after the click, while the mask is still
    // shown and the background has not been left. The filter and the finger are already gone by
    // then.
    AddEndSteps(b);
    HideMask(b);
    Back(b);
    Complete(b, entity);
    return b.End().Build();
}

engine::ui::Button& CloseSlotMachineTutorialStepFactory::GetButton() { return *_slots.close; }
engine::scene::Transform& CloseSlotMachineTutorialStepFactory::FingerParent() { return _slots.GetTransform(); }
engine::ui::Button& CloseTechnologyTutorialStepFactory::GetButton() { return *_technologies.close; }
engine::scene::Transform& CloseTechnologyTutorialStepFactory::FingerParent() { return _technologies.GetTransform(); }

// --- the technology and its purchase

std::shared_ptr<engine::bt::BehaviourTree> PressOnTechnologyTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    // Unlike the other steps, this one finds its button while the tree is built, so the
    // technologies list must already show a page when Create() is called. The result is kept for
    // later calls, which skip the search, so the page and its button must stay alive as long as
    // the factory uses them.
    if (_button == nullptr) {
        const auto& holders = _technologies.GetTechnologiesScrollView().VisibleHolders();
        if (holders.empty()) throw std::out_of_range("[PressOnTechnologyTutorialStepFactory] No technology page");
        // The cast gives null for a holder of another kind, which the next check treats the same
        // as a holder without a view.
        auto* holder = dynamic_cast<ui::screens::TechnologiesItemViewHolder*>(holders.front());
        if (holder == nullptr || holder->View == nullptr)
            throw std::out_of_range("[PressOnTechnologyTutorialStepFactory] No technology page");
        _page = holder->View;
        // at() throws when the page has too few items. The button then stays null, and the next
        // call searches again.
        _button = _page->TechnologyItemViewList().at(BUTTON_INDEX)->technologyButton;
    }
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    OpenBackground(b);
    BlockUiOn(b, [this]() -> engine::scene::GameObject& { return _button->GetGameObject(); });
    Finger(b, *_kit.fingers.upRightFinger, [this]() -> engine::scene::Transform& { return _page->GetTransform(); },
           [this]() -> RectTransform& { return RectOf(*_button); });
    Mask(b, [this]() -> RectTransform& { return RectOf(*_button); }, 600);
    WaitClick(b, [this]() -> engine::ui::Button& { return *_button; });
    CompleteStepAction(b, *_kit.fingers.upRightFinger);
    HideMask(b);
    Complete(b, entity);
    return b.End().Build();
}

std::shared_ptr<engine::bt::BehaviourTree> PressBuyArchitectureTutorialStepFactory::Create(
    ecs::generated::TutorialEntity& entity) {
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    // This step opens no background and shows no mask, so it has no HideMask() or Back() at its
    // end; the filter and the finger are all it has to undo.
    BlockUiOn(b, [this]() -> engine::scene::GameObject& { return _buy.buyButton->GetGameObject(); });
    Finger(b, *_kit.fingers.upRightFinger, [this]() -> engine::scene::Transform& { return _buy.GetTransform(); },
           [this]() -> RectTransform& { return RectOf(*_buy.buyButton); });
    WaitClick(b, [this]() -> engine::ui::Button& { return *_buy.buyButton; });
    CompleteStepAction(b, *_kit.fingers.upRightFinger);
    Complete(b, entity);
    return b.End().Build();
}

}  // namespace terrarch::progression
