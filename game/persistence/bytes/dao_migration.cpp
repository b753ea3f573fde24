/*
 * Brings the bytes of an older save up to date by passing them through each step above the file's
 * version, the output of one step being the input of the next. The constructor sorts the steps
 * once, and the other methods rely on that order without checking it. The 1.7.0 step at the end
 * streams a save from a reader to a writer, copying what is unchanged and adding a group to every
 * unit.
 */
#include "game/persistence/bytes/dao_migration.hpp"

#include <algorithm>

#include "engine/app/log.hpp"
#include "game/persistence/bytes/byte_data.hpp"
#include "game/persistence/bytes/byte_reader.hpp"
#include "game/persistence/bytes/byte_writer.hpp"

namespace terrarch::persistence {

template <typename TMigrator, typename TRunner>
ADaoMigration<TMigrator, TRunner>::ADaoMigration(std::vector<TMigrator*> daoMigrators)
    : daoMigrators_(std::move(daoMigrators)) {
    std::stable_sort(daoMigrators_.begin(), daoMigrators_.end(),
                     [](const TMigrator* a, const TMigrator* b) { return a->GetVersion() < b->GetVersion(); });
}

template <typename TMigrator, typename TRunner>
bool ADaoMigration<TMigrator, TRunner>::Migrate(const Version& version, std::vector<std::uint8_t>& bytes) const {
    bool migrated = false;
    for (const TMigrator* migrator : daoMigrators_) {
        // A file already at a step's version has that step's layout, so equality skips: with a
        // 1.7.0 step, 1.6.1 runs it and 1.7.0 does not.
        if (migrator->GetVersion() <= version) continue;
        engine::app::Log::Info("[{}] Start migration", migrator->Name());
        bytes = migrator->Migrate(bytes);
        engine::app::Log::Info("[{}] Complete migration", migrator->Name());
        migrated = true;
    }
    return migrated;
}

template <typename TMigrator, typename TRunner>
Version ADaoMigration<TMigrator, TRunner>::LayoutOf(const Version& version) const {
    Version layout(0, 0, 0);
    // Ascending order lets the last match win. With a single 1.7.0 step, 1.8.2 gives 1.7.0 and
    // 1.6.1 keeps 0.0.0.
    for (const TMigrator* migrator : daoMigrators_)
        if (migrator->GetVersion() <= version) layout = migrator->GetVersion();
    return layout;
}

template <typename TMigrator, typename TRunner>
std::vector<Version> ADaoMigration<TMigrator, TRunner>::Layouts() const {
    std::vector<Version> layouts;
    // Equal versions are neighbours after the sort, so comparing with the last entry is enough to
    // drop duplicates.
    for (auto step = daoMigrators_.rbegin(); step != daoMigrators_.rend(); ++step)
        if (layouts.empty() || layouts.back() != (*step)->GetVersion())
            layouts.push_back((*step)->GetVersion());
    if (layouts.empty() || layouts.back() != Version(0, 0, 0)) layouts.push_back(Version(0, 0, 0));
    return layouts;
}

// The member bodies live in this file, so another pair of template arguments needs its own
// instantiation here.
template class ADaoMigration<IDaoMigrator>;
template class ADaoMigration<IGameStateDaoMigrator, IGameStateDaoMigration>;

std::vector<std::uint8_t> GameStateDaoMigration_1_6_1_To_1_7_0::Migrate(const std::vector<std::uint8_t>& bytes) const {
    ByteReader reader{std::span<const std::uint8_t>(bytes)};
    ByteWriter writer;
    const RecordLayout& gameState = LayoutOf(ERecordKind::GameState, kSaveFormat_1_6_1);
    // Reader and writer only move forward, so this order is the order of the bytes; units must
    // follow these fields and come before Buildings.
    for (const std::string_view field : {"MapState", "WorldState", "Settlements", "Effects", "Items", "Plants"})
        gameState.Field(field).Transfer(reader, writer);

    const RecordLayout& unit = LayoutOf(ERecordKind::UnitState, kSaveFormat_1_6_1);
    const auto unitFields = unit.Fields();
    // bounded like every list: a negative count or one the bytes left cannot hold is refused
    const std::int32_t count = reader.ReadCount(1);
    writer.Write(count);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t uid = reader.ReadInt32();
        writer.Write(uid);
        const std::uint16_t objectType = reader.ReadUInt16();
        writer.Write(objectType);
        // Starts at 2 because Uid and object type were already copied by hand above, their values
        // being needed for the group.
        for (std::size_t f = 2; f < unitFields.size(); ++f)  // Position to Inside
            unitFields[f].data->Transfer(reader, writer);
        // Type 229 with Uid 12 gets the byte 1 and then 12; type 232 gets a lone 0.
        if (IsLegendaryHero(objectType)) {
            writer.Write(std::uint8_t{1});
            writer.Write(uid);
        } else {
            writer.Write(std::uint8_t{0});
        }
    }
    gameState.Field("Buildings").Transfer(reader, writer);
    return writer.ToArray();
}

}  // namespace terrarch::persistence
