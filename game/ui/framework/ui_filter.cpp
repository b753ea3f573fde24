// Filtering the hits of one pointer query.
#include "game/ui/framework/ui_filter.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"

namespace terrarch::ui::framework {

void CustomGraphicRaycaster::SetFilter(const std::vector<int>& objectsId) {
    // a listed id stays listed: calls accumulate until DropFilter
    for (int id : objectsId)
        if (std::find(filter_.begin(), filter_.end(), id) == filter_.end()) filter_.push_back(id);
}

void CustomGraphicRaycaster::Raycast(const engine::input::PointerEventData& data,
                                     std::vector<engine::ui::RaycastResult>& results) {
    GraphicRaycaster::Raycast(data, results);
    if (blockAll_) {
        results.clear();
        return;
    }
    if (filter_.empty()) return;
    std::erase_if(results, [this](const engine::ui::RaycastResult& hit) {
        return std::find(filter_.begin(), filter_.end(), hit.gameObject->InstanceId()) == filter_.end();
    });
}

}  // namespace terrarch::ui::framework
