// IEraService: whether every technology of the current era is learned (the new-era flag of the
// technologies state) and the technologies of an era as the tree screen draws them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/era_type.hpp"
#include "game/data/progression_types.hpp"
#include "game/progression/services/technology_service.hpp"

namespace terrarch::data {
class ITechnologyIconDatabase;
struct TechnologyPreviewData;
}  // namespace terrarch::data

namespace terrarch::progression {

/// One technology as the tree screen draws it.
struct PreviewData {
    data::SpriteId Icon;          // empty when the technology has no icon row
    core::Vector2Short Position;  // its grid cell
    ETechnologyState State = ETechnologyState::Closed;
    data::TechnologyId Type;
    std::vector<core::Vector2Short> Targets;  // its children's cells, the far ends of its lines
    std::int32_t Price = 0;                   // the row's points, in coins
};

class IEraService {
  public:
    virtual ~IEraService() = default;
    /// One entry per node of the era's Human layout, in its order; none for an era without a tree.
    virtual std::vector<PreviewData> GetData(data::EEraType era) const = 0;
};

namespace Impls {

class EraService final : public IEraService,
                         public engine::di::IInitializable,
                         public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<const data::ITechnologyTreeDatabase&,
                                      const data::ITechnologyIconDatabase&, const data::ITechnologyDatabase&,
                                      persistence::ITechnologiesState&, ITechnologyService&>;
    using Contracts = engine::di::Contracts<IEraService>;
    EraService(const data::ITechnologyTreeDatabase& technologyTreeDatabase,
               const data::ITechnologyIconDatabase& technologyIconDatabase,
               const data::ITechnologyDatabase& technologyDatabase,
               persistence::ITechnologiesState& technologiesState, ITechnologyService& technologyService);

    /// Sets the new-era flag, then sets it again after every learned technology (never on an era change).
    void Initialize() override;
    void Dispose() override;
    std::vector<PreviewData> GetData(data::EEraType era) const override;

    /// Whether every node of the current era's Human tree is learned; an era without a tree is complete.
    bool CheckEraTechnologiesComplete() const;
    /// The states first, then one entry per layout entry.
    std::vector<PreviewData> PreviewFromData(data::EEraType era,
                                             const std::vector<data::TechnologyPreviewData>& datas) const;
    std::vector<ETechnologyState> GetState(data::EEraType era,
                                           const std::vector<data::TechnologyPreviewData>& datas) const;

  private:
    const data::ITechnologyTreeDatabase& _technologyTreeDatabase;
    const data::ITechnologyIconDatabase& _technologyIconDatabase;
    const data::ITechnologyDatabase& _technologyDatabase;
    persistence::ITechnologiesState& _technologiesState;
    ITechnologyService& _technologyService;
    engine::rx::Disposable _learnedSubscription;
};

}  // namespace Impls
}  // namespace terrarch::progression
