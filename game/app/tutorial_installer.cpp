// The tutorial's bindings, in the tutorial's order.
#include "game/app/tutorial_installer.hpp"

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/slot_tables.hpp"
#include "game/data/technology_tables.hpp"
#include "game/data/tutorial_icons_database.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/buy_technology.hpp"
#include "game/ui/screens/counters.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/world/map/touch/camera_service.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/progression/contracts/tutorial_step_factory.hpp"
#include "game/progression/tutorial/tutorial_dao.hpp"
#include "game/progression/tutorial/tutorial_service.hpp"
#include "game/progression/tutorial/tutorial_steps.hpp"
#include "game/ui/framework/ui_filter.hpp"
#include "game/ui/framework/ui_mapper.hpp"

namespace terrarch::app {

// Registers the tutorial's service, store, input helpers and step factories in the container. The
// service goes through ResourceSubstitute, with TutorialService as the usual implementation behind
// ITutorialService, so other code should depend on the interface and not on the class. The step
// factories come last and are registered one by one; whoever receives them as a list sees them in
// the order of these calls, which makes the sequence of the lines part of the tutorial's
// behaviour.
void TutorialInstaller::InstallBindings(engine::di::Container& c) {
    // The tutorial service and its store; a test may put a service of its own steps in its place.
    core::ResourceSubstitute::BindSubstituteInterfacesTo<progression::ITutorialService,
                                                         progression::Impls::TutorialService>(c)
        .AsSingle();
    // Bound by its interfaces only, so a consumer has to ask for the store through one of them.
    c.BindInterfacesTo<progression::Impls::TutorialDao>().AsSingle();
    // what the steps steer the input with, and what they share
    c.Bind<ui::framework::UiFilterManager>().AsSingle();
    // Three contracts lead to one single object: the mapper that the steps receive is the same one
    // that is initialized and disposed. Separate bindings could leave the steps with a mapper
    // whose Initialize() was never called.
    c.Bind<ui::framework::UiMapperManager, engine::di::IInitializable, engine::di::IDisposable>()
        .To<ui::framework::UiMapperManager>()
        .AsSingle()
        .WithArguments(ui::framework::EWindowLayer::Local);
    c.Bind<progression::TutorialStepKit>().AsSingle();
    // The steps, index 0 to 13 ("intro_technology" comes before "close_slot_machine"):
    using namespace progression;
    // Position is the step's number, so a line inserted or moved renumbers what follows: a new
    // factory placed after "intro_mana" would become 4 and push "intro_slot_machine" to 5. The
    // index notes at the line ends have to be changed along with it.
    c.BindInterfacesTo<HelloTutorialStepFactory>().AsSingle();                  // 0 "hello"
    c.BindInterfacesTo<ChooseHumanToolTutorialStepFactory>().AsSingle();        // 1 "choose_human_tool"
    c.BindInterfacesTo<DrawHumanClickTutorialStepFactory>().AsSingle();         // 2 "draw_human_click"
    c.BindInterfacesTo<IntroManaTutorialStepFactory>().AsSingle();              // 3 "intro_mana"
    c.BindInterfacesTo<IntroSlotMachineTutorialStepFactory>().AsSingle();       // 4 "intro_slot_machine"
    c.BindInterfacesTo<OpenSlotMachineTutorialStepFactory>().AsSingle();        // 5 "open_slot_machine"
    c.BindInterfacesTo<PressSpinSlotTutorialStepFactory>().AsSingle();          // 6 "press_spin"
    // This step runs while the slot machine window has not yet had its closing step; swapping it
    // with the next line would make "close_slot_machine" 7 and this one 8.
    c.BindInterfacesTo<IntroTechnologyTutorialStepFactory>().AsSingle();        // 7 "intro_technology"
    c.BindInterfacesTo<CloseSlotMachineTutorialStepFactory>().AsSingle();       // 8 "close_slot_machine"
    c.BindInterfacesTo<OpenTechnologyTutorialStepFactory>().AsSingle();         // 9 "open_technology"
    c.BindInterfacesTo<PressOnTechnologyTutorialStepFactory>().AsSingle();      // 10 "press_architecture_technology"
    c.BindInterfacesTo<PressBuyArchitectureTutorialStepFactory>().AsSingle();   // 11 "press_buy_architecture"
    c.BindInterfacesTo<CloseTechnologyTutorialStepFactory>().AsSingle();        // 12 "close_technology"
    // Keep this last: a factory bound below it would get index 14, after the end step.
    c.BindInterfacesTo<EndTutorialStepFactory>().AsSingle();                    // 13 "end"
}

}  // namespace terrarch::app
