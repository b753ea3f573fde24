// The views of plants: the pool of plant views and the factory that links a plant entity to its stand-in,
// which holds a pooled view only while the plant can be seen or moves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/core/world_object_views.hpp"
#include "game/ecs/generated/game_context.hpp"

namespace terrarch::world::settlements {

using PlantView = ecs::core::Impls::PlantView;

class IPlantViewPool : public virtual core::IPool<PlantView*> {
  public:
    /// The drawing sequence the view this pool would hand out now was made with: the pool keeps one for
    /// every plant as if each held a view of its own, so that ties in the drawing order fall as they would.
    virtual std::uint64_t TakeSequence() = 0;
    /// Gives back a sequence when its plant lets go of its stand-in, as its view would come back.
    virtual void GiveBackSequence(std::uint64_t sequence) = 0;
};

class IPlantFactory : public ecs::core::ILinkableInstantiate<ecs::generated::GameEntity> {};

namespace Impls {

/// "[Pool] PlantView": 1024 views made before ordinary start-up work (order -1000), parked out of sight,
/// and the drawing sequences of a stock of 4096, one for each of the first plants as if each held a view.
/// Only plants in sight hold a view: about 420 in the game's first view of a 512² map, 680 at 128².
class PlantViewPool final : public core::ATransformHidePool<PlantView>,
                            public IPlantViewPool,
                            public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kCapacity = 4096;
    static constexpr std::int32_t kMadeAhead = 1024;
    static constexpr int kInitializationOrder = -1000;
    static constexpr const char* kGroupName = "[Pool] PlantView";

    PlantViewPool(engine::di::Container& container, engine::scene::Scene& scene, engine::scene::Template prefab,
                  std::int32_t capacity = kCapacity, std::int32_t madeAhead = kMadeAhead)
        : ATransformHidePool(container, scene, std::move(prefab), kGroupName, std::min(madeAhead, capacity)),
          _capacity(capacity) {}
    void Initialize() override;
    std::uint64_t TakeSequence() override;
    void GiveBackSequence(std::uint64_t sequence) override { _sequences.push_back(sequence); }

  private:
    std::int32_t _capacity;
    std::vector<std::uint64_t> _sequences;  // free ones, the last given back first, as the views are
};

/// Links each plant to a stand-in (kept here) that follows what a view must hear while there is none: the
/// plant's death tint, the animations it is told to play (a view is taken at once and plays them) and where
/// it is. A stand-in holds a pooled view while the plant lies in or near a camera's view or its view is
/// not at rest; the rest of the time the view is back in the pool.
class PlantFactory final : public IPlantFactory,
                           public ecs::core::IContextAccess<ecs::generated::GameContext>,
                           private engine::render::ViewWatcher {
  public:
    using Inject =
        engine::di::Inject<ecs::generated::GameContext&, IPlantViewPool&, const data::IColorsDatabase&>;
    using Contracts = engine::di::Contracts<IPlantFactory>;
    PlantFactory(ecs::generated::GameContext& game, IPlantViewPool& plantViewPool,
                 const data::IColorsDatabase& colors);
    ~PlantFactory() override;
    PlantFactory(const PlantFactory&) = delete;
    PlantFactory& operator=(const PlantFactory&) = delete;

    /// A stand-in linked to the plant, held in its Link; a view when the plant's current animation is one
    /// a plant view plays.
    void Instantiate(ecs::generated::GameEntity& entity) override;

    /// Plants that hold a view now.
    std::size_t ShownCount() const { return _shown.size(); }
    /// The view `plant` holds now, or nullptr.
    PlantView* ViewOf(const ecs::generated::GameEntity& plant) const;

    /// How far from its position (world units) a plant's sprite may draw, turned or not: larger plant
    /// sprites widen the search as they are seen.
    static constexpr float kReach = 3.0f;

  private:
    struct Slot;
    void BeforeView(float minX, float minY, float maxX, float maxY) override;
    void File(Slot& slot);
    void Unfile(Slot& slot);
    void ShowView(Slot& slot);
    void HideView(Slot& slot);
    void LetGo(Slot& slot);

    [[maybe_unused]] ecs::generated::GameContext& _game;
    IPlantViewPool& _plantViewPool;
    const data::IColorsDatabase& _colors;
    std::deque<Slot> _slots;  // in place: the plants' links point at them
    std::vector<Slot*> _free;
    std::vector<Slot*> _shown;
    std::vector<Slot*> _cells;  // the first stand-in filed in each bucket of map cells
    std::uint32_t _visit = 0;   // counts the views asked for
    float _reach = kReach;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
