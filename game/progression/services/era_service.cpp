/*
 * Keeps the new-era flag in step with the learned technologies and builds the tree screen's
 * entries on request. The flag is worked out from the tree of the current era, while the entries
 * follow the layout of whichever era is asked for. Nothing is cached, so both reflect the state at
 * the time of the call.
 */
#include "game/progression/services/era_service.hpp"

#include "game/data/technology_tables.hpp"
#include "game/persistence/states/technologies_state.hpp"

namespace terrarch::progression::Impls {

EraService::EraService(const data::ITechnologyTreeDatabase& technologyTreeDatabase,
                       const data::ITechnologyIconDatabase& technologyIconDatabase,
                       const data::ITechnologyDatabase& technologyDatabase,
                       persistence::ITechnologiesState& technologiesState,
                       ITechnologyService& technologyService)
    : _technologyTreeDatabase(technologyTreeDatabase),
      _technologyIconDatabase(technologyIconDatabase),
      _technologyDatabase(technologyDatabase),
      _technologiesState(technologiesState),
      _technologyService(technologyService) {}

void EraService::Initialize() {
    // Sets the flag from what the profile already holds, without waiting for another technology to
    // be learned.
    _technologiesState.IsNewEraAvailable().Set(CheckEraTechnologiesComplete());
    _learnedSubscription = _technologiesState.LearnedObservable().Subscribe([this](data::TechnologyId) {
        // The whole tree is checked again rather than counted down, so the order of learning does
        // not matter.
        _technologiesState.IsNewEraAvailable().Set(CheckEraTechnologiesComplete());
    });
}

void EraService::Dispose() {
    _learnedSubscription.Dispose();
}

std::vector<PreviewData> EraService::GetData(data::EEraType era) const {
    const std::vector<data::TechnologyPreviewData>* layout =
        _technologyTreeDatabase.GetTreeDataArray(data::ERaceType::Human, era);
    // A null layout means the era has no tree; it must not reach PreviewFromData, which takes a
    // reference.
    if (layout == nullptr) return {};
    return PreviewFromData(era, *layout);
}

bool EraService::CheckEraTechnologiesComplete() const {
    const data::TechnologyTree* tree =
        _technologyTreeDatabase.Get(data::ERaceType::Human, _technologiesState.Era().Value());
    if (tree == nullptr) return true;
    // One unlearned node settles the answer; a tree with no nodes counts as complete.
    for (const data::TechnologyNode* node : *tree)
        if (!_technologiesState.IsLearned(node->Type)) return false;
    return true;
}

std::vector<PreviewData> EraService::PreviewFromData(
    data::EEraType era, const std::vector<data::TechnologyPreviewData>& datas) const {
    // The states are matched to the entries by index, so GetState must return exactly one per
    // entry, in the same order.
    const std::vector<ETechnologyState> states = GetState(era, datas);
    std::vector<PreviewData> previews;
    previews.reserve(datas.size());
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const data::TechnologyPreviewData& entry = datas[i];
        PreviewData preview;
        // A technology without an icon row keeps the default, empty icon and is still listed.
        if (const data::SpriteId* icon = _technologyIconDatabase.GetIcon(entry.Type)) preview.Icon = *icon;
        preview.Position = entry.Position;
        preview.State = states[i];
        preview.Type = entry.Type;
        preview.Targets = entry.Children;
        preview.Price = _technologyDatabase.Get(entry.Type).points;
        previews.push_back(std::move(preview));
    }
    return previews;
}

std::vector<ETechnologyState> EraService::GetState(
    data::EEraType era, const std::vector<data::TechnologyPreviewData>& datas) const {
    std::vector<ETechnologyState> states;
    states.reserve(datas.size());
    // The era is passed along with the type, so the state is asked for the era drawn, which need
    // not be the current one.
    for (const data::TechnologyPreviewData& entry : datas)
        states.push_back(_technologyService.GetTechnologyState(era, entry.Type));
    return states;
}

}  // namespace terrarch::progression::Impls
