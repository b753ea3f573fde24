// The tutorial's bindings, in the tutorial's order.
#include "game/app/tutorial_installer.hpp"

#include "engine/di/container.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/progression/contracts/tutorial_step_factory.hpp"
#include "game/progression/tutorial/tutorial_dao.hpp"
#include "game/progression/tutorial/tutorial_service.hpp"

namespace terrarch::app {

void TutorialInstaller::InstallBindings(engine::di::Container& c) {
    // A row in a comment is a class not written yet. The tutorial service and its store:
    c.BindInterfacesTo<progression::Impls::TutorialService>().AsSingle();
    c.BindInterfacesTo<progression::Impls::TutorialDao>().AsSingle();
    // The steps, index 0 to 13 ("intro_technology" comes before "close_slot_machine"):
    // c.BindInterfacesTo<HelloTutorialStepFactory>().AsSingle();                  // 0 "hello"
    // c.BindInterfacesTo<ChooseHumanToolTutorialStepFactory>().AsSingle();        // 1 "choose_human_tool"
    // c.BindInterfacesTo<DrawHumanClickTutorialStepFactory>().AsSingle();         // 2 "draw_human_click"
    // c.BindInterfacesTo<IntroManaTutorialStepFactory>().AsSingle();              // 3 "intro_mana"
    // c.BindInterfacesTo<IntroSlotMachineTutorialStepFactory>().AsSingle();       // 4 "intro_slot_machine"
    // c.BindInterfacesTo<OpenSlotMachineTutorialStepFactory>().AsSingle();        // 5 "open_slot_machine"
    // c.BindInterfacesTo<PressSpinSlotTutorialStepFactory>().AsSingle();          // 6 "press_spin"
    // c.BindInterfacesTo<IntroTechnologyTutorialStepFactory>().AsSingle();        // 7 "intro_technology"
    // c.BindInterfacesTo<CloseSlotMachineTutorialStepFactory>().AsSingle();       // 8 "close_slot_machine"
    // c.BindInterfacesTo<OpenTechnologyTutorialStepFactory>().AsSingle();         // 9 "open_technology"
    // c.BindInterfacesTo<PressOnTechnologyTutorialStepFactory>().AsSingle();      // 10 "press_architecture_technology"
    // c.BindInterfacesTo<PressBuyArchitectureTutorialStepFactory>().AsSingle();   // 11 "press_buy_architecture"
    // c.BindInterfacesTo<CloseTechnologyTutorialStepFactory>().AsSingle();        // 12 "close_technology"
    // c.BindInterfacesTo<EndTutorialStepFactory>().AsSingle();                    // 13 "end"
}

}  // namespace terrarch::app
