// The settlement bot's contexts, their holder, the bot manager and the driver.
#include "game/world/settlements/bot/settlement_bot_driver.hpp"

#include <algorithm>
#include <utility>

#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/behaviour_parameters.hpp"
#include "game/world/settlements/bot/work_action.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/economy/items_manager.hpp"

namespace terrarch::world::settlements::Impls {

// Keeps one bot state per settlement and runs the bot's step over those states. The manager builds
// a context, registers a listener that feeds it newly added items, and hands ownership to the
// holder. The holder can be cleared without the manager being told, so each registration carries a
// weak life token, and stale ones are dropped at the next AddBotFor. Removal takes the context out
// of the holder first, then detaches the listener, disposes the works and releases the collectors
// while the context is still alive.
SettlementBotContext::SettlementBotContext(ecs::generated::SettlementEntity& settlementEntity,
                                           data::BehaviourParameters behaviour)
    : _behaviour(behaviour), _settlementEntity(&settlementEntity) {
    // The iterator is kept for the context's whole life. Adding or erasing other reservations
    // leaves a std::list iterator valid; erasing this node would not.
    _foodReserve = ReserveItemsUtils::AddReserve(_reserveItemsActions, _availableItems, _requiredItems, {});
}

void SettlementBotContext::ItemsAdded(std::span<const data::ItemVo> items) {
    ReserveItemsUtils::ItemsAdded(_reserveItemsActions, _availableItems, _requiredItems, items);
}

void SettlementBotContext::ItemsAdded(data::ItemVo item) {
    ReserveItemsUtils::ItemAdded(_reserveItemsActions, _availableItems, _requiredItems, item);
}

// A linear search that reads each uid through the context's entity pointer, so a settlement entity
// must outlive its context's stay here.
ISettlementBotContext* SettlementBotContextsHolder::Find(ecs::core::Uid settlementUid) const {
    for (ISettlementBotContext* context : _view)
        if (context->SettlementEntity().Uid().Value == settlementUid) return context;
    return nullptr;
}

void SettlementBotContextsHolder::Add(std::unique_ptr<ISettlementBotContext> context) {
    // The raw pointer is taken before the move, which leaves `context` null.
    _view.push_back(context.get());
    _contexts.push_back(std::move(context));
}

std::unique_ptr<ISettlementBotContext> SettlementBotContextsHolder::Remove(ecs::core::Uid settlementUid) {
    for (std::size_t i = 0; i < _view.size(); ++i) {
        if (_view[i]->SettlementEntity().Uid().Value != settlementUid) continue;
        std::unique_ptr<ISettlementBotContext> removed = std::move(_contexts[i]);
        // Removing B from A, B, C, D leaves A, D, C. If the removed slot is the last, it is
        // already empty and moving it onto itself keeps it so. The view repeats the step to stay
        // aligned.
        _contexts[i] = std::move(_contexts.back());
        _view[i] = _view.back();
        _contexts.pop_back();
        _view.pop_back();
        return removed;
    }
    return nullptr;
}

void SettlementBotContextsHolder::Clear() {
    _view.clear();
    // Destroying the contexts expires their life tokens, which turns listeners still registered
    // into no-ops.
    _contexts.clear();
}

void SettlementBotManager::AddBotFor(ecs::generated::SettlementEntity& settlement) {
    ForgetGoneListeners();
    const ecs::core::Uid uid = settlement.Uid().Value;
    auto context = std::make_unique<SettlementBotContext>(settlement, data::Normalized(data::BehaviourOne));
    SettlementBotContext* target = context.get();
    std::weak_ptr<void> alive = context->LifeToken();
    // The item service keeps its listeners across a world reset, when the holder is cleared without us:
    // the listener then finds its context gone and does nothing.
    const auto listener = _itemService.AddItemsAddedListener(uid, [target, alive](std::span<const data::ItemVo> items) {
        if (!alive.expired()) target->ItemsAdded(items);
    });
    _listening.push_back({target, uid, listener, std::move(alive)});
    std::vector<data::ItemVo> items = _itemService.GetItems(uid);
    // This stock goes straight into the free list, not through ItemsAdded, so this step refills no
    // reservation.
    target->AvailableItems().insert(target->AvailableItems().end(), items.begin(), items.end());
    // Moving the pointer does not move the context, so the listener's `target` stays valid.
    _holder.Add(std::move(context));
}

void SettlementBotManager::RemoveBotFor(ecs::generated::SettlementEntity& settlement) {
    // The local pointer owns the context from here on and destroys it on return, after the cleanup
    // below.
    std::unique_ptr<ISettlementBotContext> context = _holder.Remove(settlement.Uid().Value);
    if (!context) return;
    const auto found = std::find_if(_listening.begin(), _listening.end(),
                                    [&context](const Listening& l) { return l.context == context.get(); });
    if (found != _listening.end()) {
        _itemService.RemoveItemsAddedListener(found->uid, found->listener);
        _listening.erase(found);
    }
    // Nothing visits this context again: its works and collectors would otherwise hold their units for
    // the rest of the scene.
    for (const std::unique_ptr<IWorkAction>& work : context->WorkActions())
        work->Dispose();
    context->WorkActions().clear();
    _itemsManager.Release(*context);
}

void SettlementBotManager::RemoveUnitFromSettlement(ecs::generated::SettlementEntity& settlement,
                                                    ecs::generated::GameEntity& unit) {
    ISettlementBotContext* context = _holder.Find(settlement.Uid().Value);
    if (context == nullptr) return;
    // RemoveCollect drops the unit's work only while it is a harvest, and releases only a unit it holds.
    _itemsManager.RemoveCollect(*context, unit);
}

void SettlementBotManager::ForgetGoneListeners() {
    // The context pointer may dangle here, so only the stored uid and listener handle are used.
    // The predicate runs once per entry, so each stale listener is unregistered once.
    std::erase_if(_listening, [this](const Listening& l) {
        if (!l.alive.expired()) return false;
        _itemService.RemoveItemsAddedListener(l.uid, l.listener);
        return true;
    });
}

void SettlementBotExecutor::Execute(std::span<ISettlementBotContext* const> contexts) {
    // Production returns early when no planner is due; harvest and combat still run on that call.
    _productionProcessor.Execute(contexts);
    _harvestSettlementBotProcessor.Execute(contexts);
    _combatSettlementBotProcessor.Execute(contexts);
}

}  // namespace terrarch::world::settlements::Impls
