// Tool locks: which tools wait for a technology, and the tools that learned technologies have unlocked.
// The tool panel enforces the lock; the tool service and the strategies do not check it.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/reactive_command.hpp"
#include "game/data/tool_settings.hpp"

namespace terrarch::world::tools {

/// One tool unlocked; `UnlockType` is the lock that was lifted.
struct ToolUnlockingEvent {
    data::EToolType ToolType = data::EToolType::Down;
    data::ELockType UnlockType = data::ELockType::None;
    bool operator==(const ToolUnlockingEvent&) const = default;
};

class IToolLockService {
  public:
    virtual ~IToolLockService() = default;
    /// One value per unlock.
    virtual engine::rx::Observable<ToolUnlockingEvent> OnToolUnlocked() const = 0;
    /// `Technology` while a technology-locked tool waits for its technology; `None` otherwise.
    virtual data::ELockType GetLockType(data::EToolType toolType) const = 0;
    /// Lifts the tool's technology lock; a row with another lock changes nothing. A tool without a row
    /// is a configuration error and throws.
    virtual void UnlockByTechnology(data::EToolType toolType) = 0;
};

namespace Impls {

/// Nothing is saved: the technology service applies every learned technology again at each scene start.
class ToolLockService final : public IToolLockService {
  public:
    using Inject = engine::di::Inject<const data::ILockedToolsDatabase&>;
    using Contracts = engine::di::Contracts<IToolLockService>;
    explicit ToolLockService(const data::ILockedToolsDatabase& lockedToolsDatabase)
        : _lockedToolsDatabase(lockedToolsDatabase) {}

    engine::rx::Observable<ToolUnlockingEvent> OnToolUnlocked() const override {
        return _toolUnlockedCommand.AsObservable();
    }
    data::ELockType GetLockType(data::EToolType toolType) const override;
    void UnlockByTechnology(data::EToolType toolType) override;

  private:
    const data::ILockedToolsDatabase& _lockedToolsDatabase;
    std::vector<data::EToolType> _unlockedByTechnology;
    engine::rx::ReactiveCommand<ToolUnlockingEvent> _toolUnlockedCommand;
};

}  // namespace Impls
}  // namespace terrarch::world::tools
