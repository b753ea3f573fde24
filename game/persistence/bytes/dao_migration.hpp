// Save-format migration: steps that turn one layout's bytes into the next, and the runner that applies
// every step above a file's version, oldest first.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/persistence/bytes/version.hpp"

namespace terrarch::persistence {

/// One step: bytes in the layout just before `GetVersion()` in, bytes of that version's layout out.
/// Touches no storage and keeps no state between calls.
class IDaoMigrator {
  public:
    virtual ~IDaoMigrator() = default;
    virtual Version GetVersion() const = 0;
    virtual std::vector<std::uint8_t> Migrate(const std::vector<std::uint8_t>& bytes) const = 0;
    /// The step's class name, for the log.
    virtual std::string_view Name() const = 0;
};

/// The steps of world save files.
class IGameStateDaoMigrator : public IDaoMigrator {};

/// The runner: brings `bytes` from `version` to the current layout in place; true when a step ran.
class IDaoMigration {
  public:
    virtual ~IDaoMigration() = default;
    virtual bool Migrate(const Version& version, std::vector<std::uint8_t>& bytes) const = 0;
    /// The version that names the layout of a file of `version`: the newest step at or below it, 0.0.0
    /// below every step. Two versions of one layout run the same steps.
    virtual Version LayoutOf(const Version& version) const = 0;
    /// Every layout the steps know, newest (the current one) first, each named as LayoutOf names it.
    virtual std::vector<Version> Layouts() const = 0;
};

class IGameStateDaoMigration : public IDaoMigration {};

/// Holds the steps sorted by version (stable: equal versions in the given order). A step that throws
/// ends the run with its error; `bytes` then holds what the finished steps made, and nothing is stored.
template <typename TMigrator, typename TRunner = IDaoMigration>
class ADaoMigration : public TRunner {
  public:
    explicit ADaoMigration(std::vector<TMigrator*> daoMigrators);
    bool Migrate(const Version& version, std::vector<std::uint8_t>& bytes) const override;
    Version LayoutOf(const Version& version) const override;
    std::vector<Version> Layouts() const override;

  private:
    std::vector<TMigrator*> daoMigrators_;
};

class GameStateDaoMigration final : public ADaoMigration<IGameStateDaoMigrator, IGameStateDaoMigration> {
  public:
    using Inject = engine::di::Inject<std::vector<IGameStateDaoMigrator*>>;
    using Contracts = engine::di::Contracts<IDaoMigration, IGameStateDaoMigration>;
    explicit GameStateDaoMigration(std::vector<IGameStateDaoMigrator*> daoMigrators)
        : ADaoMigration(std::move(daoMigrators)) {}
};

/// 1.6.1 (and 1.4.0, 1.5.1 and unversioned files) to 1.7.0: every unit record gains `UnitGroup`; a
/// legendary hero is a group of its own, whose id is its own Uid, every other unit has none.
class GameStateDaoMigration_1_6_1_To_1_7_0 final : public IGameStateDaoMigrator {
  public:
    using Contracts = engine::di::Contracts<IDaoMigrator, IGameStateDaoMigrator>;
    Version GetVersion() const override { return version_; }
    std::vector<std::uint8_t> Migrate(const std::vector<std::uint8_t>& bytes) const override;
    std::string_view Name() const override { return "GameStateDaoMigration_1_6_1_To_1_7_0"; }
    /// The object types 227 to 231.
    static bool IsLegendaryHero(std::uint16_t objectType) {
        return static_cast<std::uint16_t>(objectType - 227U) < 5U;
    }

  private:
    Version version_{1, 7, 0};
};

extern template class ADaoMigration<IDaoMigrator>;
extern template class ADaoMigration<IGameStateDaoMigrator, IGameStateDaoMigration>;

}  // namespace terrarch::persistence
