// The harvest and combat processors' turns for one settlement.
#include "game/world/settlements/bot/settlement_bot_processors.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/log.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/economy/items_manager.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::world::settlements {

using ecs::core::Uid;
using ecs::generated::GameEntity;

// Plays one settlement's combat and harvest turns for the bot. In combat, each warrior without an
// action adds 2 to the warrior force; the settlement's own force is then weighed against that of
// each hostile settlement, a random draw decides on an attack, and warriors are sent from one
// shrinking list. The harvest turn refreshes the weights of the required items and sends at most
// one free worker to collect.
std::int32_t CombatSettlementBotProcessor::GetWarriorForce(Uid settlementUid) {
    std::int32_t force = 0;
    for (const GameEntity* warrior :
         _settlementUnitProfessionCache.GetUnitsWithType(settlementUid, EUnitProfessionType::Warrior))
        if (!warrior->HasAction()) force += 2;
    return force;
}

// A worker counts 1 where a warrior without an action counts 2, so four workers weigh as much as
// two such warriors.
std::int32_t CombatSettlementBotProcessor::GetWorkersForce(Uid settlementUid) {
    return _settlementUnitProfessionCache.GetSettlementUnitsCount(settlementUid, EUnitProfessionType::Worker);
}

void CombatSettlementBotProcessor::InternalExecute(ISettlementBotContext& context) {
    const Uid self = context.SettlementEntity().Uid().Value;
    std::vector<SettlementAttitude> enemies = _settlementDiplomaticService.GetAttitudes(self);
    // Only attitudes below zero stay, so a neutral 0 is no enemy. The negated test drops NaN as
    // well, which would upset the sort's ordering.
    std::erase_if(enemies, [](const SettlementAttitude& entry) { return !(entry.Attitude < 0.0f); });
    // the least hostile first; equal attitudes keep the service's order
    std::stable_sort(enemies.begin(), enemies.end(),
                     [](const SettlementAttitude& a, const SettlementAttitude& b) { return a.Attitude > b.Attitude; });
    if (enemies.empty()) return;

    GameEntities candidates = _settlementUnitProfessionCache.GetUnitsWithType(self, EUnitProfessionType::Warrior);
    // Only a brain is asked for, so warriors that already have an action stay candidates although
    // GetWarriorForce leaves them out.
    std::erase_if(candidates, [](const GameEntity* warrior) { return !warrior->HasBrain() || !warrior->Brain().Value; });
    // the own force is counted once: warriors sent during this call still count
    const float ownForce = static_cast<float>(GetSelfWarForce(self));

    for (const SettlementAttitude& enemy : enemies) {
        const float enemyForce = static_cast<float>(GetEnemyWarForce(enemy.Unit));
        // single precision throughout; 0 / 0 gives NaN, which no draw exceeds, and then a band of 0
        const float probability = ownForce / enemyForce * std::fabs(enemy.Attitude * 0.1f);
        // Own force 6 against 12 at attitude -5 gives 0.5 * 0.5 = 0.25. At 12 against 6 it is 1.0,
        // and an enemy force of 0 against a positive own force gives infinity, which no draw
        // exceeds.
        if (_randomProvider.Value() > probability) continue;
        // An own force of 10 and a draw of 0.45 give 4.5, rounded up to 5 warriors. The draw comes
        // before the grid checks, so an enemy skipped there has still used it.
        auto count = static_cast<std::int32_t>(std::ceil(_randomProvider.Range(0.4f, 0.75f) * ownForce));

        ecs::generated::SettlementEntity* enemyEntity = _settlement.GetEntityWithUid(enemy.Unit);
        if (!enemyEntity || !enemyEntity->HasGrid() || !enemyEntity->Grid().Value) continue;
        // Only whether a point exists matters; the point itself is not used.
        if (!_settlementGridService.GetRandomPoint(*enemyEntity->Grid().Value)) continue;
        while (count > 0 && !candidates.empty()) {
            const auto index =
                static_cast<std::size_t>(_randomProvider.Range(static_cast<std::int32_t>(candidates.size())));
            GameEntity* warrior = candidates[index];
            // The last candidate fills the gap, so removal is cheap and no warrior is sent twice
            // in one turn. Later enemies draw from whoever is left.
            candidates[index] = candidates.back();
            candidates.pop_back();
            SetAttackEnemySettlement(*warrior, enemy.Unit);
            --count;
        }
    }
}

void CombatSettlementBotProcessor::SetAttackEnemySettlement(GameEntity& warriorEntity, Uid enemySettlementUid) {
    units::IAction* attack = _actionLibrary.Get(data::EActionType::AttackEnemySettlement);
    if (attack == nullptr) {
        engine::app::Log::Error("[CombatSettlementBotProcessor] No AttackEnemySettlement action for the warrior");
        return;
    }
    // The attack takes the place of whatever work the warrior had.
    units::IWork* work = ecs::core::GameEntityExtensions::ReplaceWork(warriorEntity, *attack);
    if (!work) return;  // a warrior without a brain fights no more
    GameEntity* warrior = &warriorEntity;
    // the stream completes when the work is removed, and the subscription with it
    work->BeginWork()
        .Subscribe([warrior, enemySettlementUid](engine::rx::Unit) {
            // The target is the settlement's uid, not its entity, so the subscription holds no
            // pointer to the enemy.
            warrior->ReplaceTarget(enemySettlementUid, units::ETaskType::Attacking, units::ETargetType::SettlementUid);
        })
        .Release();
}

// A worker that is inside something is passed over even when it has no action.
GameEntity* HarvestSettlementBotProcessor::FindFreeWorker(const ecs::generated::SettlementEntity& settlement) {
    for (GameEntity* worker :
         _settlementUnitProfessionCache.GetUnitsWithType(settlement.Uid().Value, EUnitProfessionType::Worker))
        if (!worker->HasAction() && !worker->HasInside()) return worker;
    return nullptr;
}

void HarvestSettlementBotProcessor::InternalExecute(ISettlementBotContext& context) {
    std::vector<RequiredItems>& required = context.RequiredItems();
    if (required.empty()) return;
    // The weights are refreshed even when no worker turns out to be free.
    RequirementItemsUtils::UpdateItemsWeight(_weightDatabase, context.ItemsCollectors(), required);
    GameEntity* worker = FindFreeWorker(context.SettlementEntity());
    if (worker == nullptr) return;
    // The first item whose collection succeeds ends the turn. An item without a harvest action is
    // refused, and the same worker is tried on the next one.
    for (const RequiredItems& item : required)
        if (_itemsManager.CollectItem(context, *worker, item.ItemType)) return;
}

}  // namespace terrarch::world::settlements
