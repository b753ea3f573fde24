// The world panel of the tool panel's information tab: the age, population, animals, infected, deaths and
// buildings of the whole world, mirrored from the World context's information entity.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/core/ui_view.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/generated/world_components.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/shell/world_info_panel_handler.hpp"

namespace terrarch::ecs::generated {
class WorldContext;
class WorldEntity;
}  // namespace terrarch::ecs::generated
namespace terrarch::engine::ui {
class Text;
}

namespace terrarch::ui::screens {

class WorldInfoPanelView final : public core::UiView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;

    engine::ui::Text& WorldAgeText() const { return *worldAgeText; }
    engine::ui::Text& WorldPopulationText() const { return *worldPopulationText; }
    engine::ui::Text& AnimalsCountText() const { return *animalsCountText; }
    engine::ui::Text& TotalDeathsText() const { return *totalDeathsText; }
    engine::ui::Text& InfectedCountText() const { return *infectedCountText; }
    engine::ui::Text& BuildingsCountText() const { return *buildingsCountText; }

    // Editor data: the six values, and their captions.
    engine::ui::Text* worldAgeText = nullptr;
    engine::ui::Text* worldPopulationText = nullptr;
    engine::ui::Text* animalsCountText = nullptr;
    engine::ui::Text* totalDeathsText = nullptr;
    engine::ui::Text* infectedCountText = nullptr;
    engine::ui::Text* buildingsCountText = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* worldAgeLabel = nullptr;
    engine::ui::Text* worldPopulationLabel = nullptr;
    engine::ui::Text* animalsCountLabel = nullptr;
    engine::ui::Text* totalDeathsLabel = nullptr;
    engine::ui::Text* infectedCountLabel = nullptr;
    engine::ui::Text* buildingsCountLabel = nullptr;
};

/// A start hook of the system runner: at every world start it listens for the world's information entity
/// (through a listener entity of its own, which the next reset destroys with the world) and then follows
/// its six statistics, whether or not the panel is on screen.
class WorldInfoPanelHandler final : public framework::APanelHandler<WorldInfoPanelView>,
                                    public ecs::core::IStartable,
                                    public ecs::core::IContextAccess<ecs::generated::WorldContext>,
                                    public ecs::generated::IAnyInfoAddedListener,
                                    public ecs::generated::IWorldAgeAddedListener,
                                    public ecs::generated::IWorldPopulationAddedListener,
                                    public ecs::generated::IAnimalsAddedListener,
                                    public ecs::generated::IWorldInfectedAddedListener,
                                    public ecs::generated::IWorldDeathsAddedListener,
                                    public ecs::generated::IWorldBuildingsAddedListener {
  public:
    using Inject = engine::di::Inject<ecs::generated::WorldContext&>;
    using Contracts = engine::di::Contracts<IWorldInfoPanelHandler, ecs::core::IStartable>;
    explicit WorldInfoPanelHandler(ecs::generated::WorldContext& world) : _world(world) {}

    void Start() override;
    /// Listens to each statistic of `entity` and shows those it has.
    void OnAnyInfoAdded(ecs::generated::WorldEntity& entity) override;
    void OnAgeAdded(ecs::generated::WorldEntity& entity, ecs::core::AgeDate value) override;
    void OnPopulationAdded(ecs::generated::WorldEntity& entity, std::int32_t value) override;
    void OnAnimalsAdded(ecs::generated::WorldEntity& entity, std::int32_t value) override;
    void OnInfectedAdded(ecs::generated::WorldEntity& entity, std::int32_t value) override;
    void OnDeathsAdded(ecs::generated::WorldEntity& entity, std::int32_t value) override;
    void OnBuildingsAdded(ecs::generated::WorldEntity& entity, std::int32_t value) override;

  private:
    ecs::generated::WorldContext& _world;
};

}  // namespace terrarch::ui::screens
