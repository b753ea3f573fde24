// The commands buffer: requests carried between systems within a frame and across frames without making
// entities. A producer fills a fresh slot in place; consumers read all commands of a type at once;
// whoever owns a type's lifetime clears it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/buffer_storage.hpp"
#include "game/ecs/core/system_interfaces.hpp"

namespace terrarch::ecs::core {

/// The clear-all of every command pool made so far.
class CommandsPoolUtils {
  public:
    static ClearAllNotification& ClearAllPools();
    /// Empties every pool that exists; types never used stay unmade.
    static void ClearAll() { ClearAllPools().Raise(); }
};

/// A view of the commands of one type as they were when it was taken. It shares the array it views, so
/// it stays valid when commands of the type are added meanwhile (those it does not show); a clear of
/// the type empties what it shows. Dispose it when done.
template <typename TCommand>
class CommandsHolder {
  public:
    CommandsHolder(std::shared_ptr<TCommand[]> array, std::int32_t count)
        : array_(std::move(array)), count_(count) {}

    /// The commands in the order they were written.
    std::span<TCommand> Array() const { return {array_.get(), static_cast<std::size_t>(count_)}; }
    /// Ends the view; Array is empty afterwards.
    void Dispose() {
        array_.reset();
        count_ = 0;
    }

  private:
    std::shared_ptr<TCommand[]> array_;
    std::int32_t count_;
};

/// The process-wide storage of one command type, made at its first use and kept for the run.
template <typename TCommand>
class CommandsPool {
  public:
    static constexpr std::int32_t POOL_SIZE = BufferStorage<TCommand>::kInitialSize;

    /// A fresh all-default slot at the end, to be filled at once; valid until the next New or Clear.
    static TCommand& New() { return Storage().New(); }
    static bool HasCommands() { return Storage().Count() > 0; }
    static CommandsHolder<TCommand> GetBuffer() {
        BufferStorage<TCommand>& s = Storage();
        return CommandsHolder<TCommand>(s.SharedArray(), s.Count());
    }
    static void Clear() { Storage().Clear(); }
    static std::int32_t Count() { return Storage().Count(); }
    static std::int32_t Capacity() { return Storage().Capacity(); }

  private:
    static BufferStorage<TCommand>& Storage() {
        return SharedStorage<TCommand, CommandsPoolUtils, &CommandsPool::Clear>();
    }
};

/// The buffer as services and systems receive it; every operation goes straight to the type's pool.
class ICommandsBuffer {
  public:
    virtual ~ICommandsBuffer() = default;

    /// A fresh slot appended at the end; fill it at once (Set or Build).
    template <typename TCommand>
    TCommand& New() {
        return CommandsPool<TCommand>::New();
    }
    template <typename TCommand>
    bool HasCommands() const {
        return CommandsPool<TCommand>::HasCommands();
    }
    /// Every command of the type, without a copy; read it at once and dispose it.
    template <typename TCommand>
    CommandsHolder<TCommand> GetCommands() const {
        return CommandsPool<TCommand>::GetBuffer();
    }
    template <typename TCommand>
    void Clear() {
        CommandsPool<TCommand>::Clear();
    }
};

namespace Impls {

/// Empties every pool when the world is reset and when the game scene ends.
class CommandsesBuffer final : public ICommandsBuffer, public IResetable, public engine::di::IDisposable {
  public:
    using Contracts = engine::di::Contracts<ICommandsBuffer, IResetable>;
    void Reset() override { CommandsPoolUtils::ClearAll(); }
    void Dispose() override { CommandsPoolUtils::ClearAll(); }
};

}  // namespace Impls

/// Base of the system that executes and clears one request type each update: the commands written before
/// it runs in a frame are executed in that frame, later ones in the next. The consumer must not write
/// commands of the type it executes: the clear after Execute drops them.
template <typename TCommand>
class ACommandsBufferSystem : public engine::ecs::IUpdateSystem {
  public:
    void Update() override {
        if (!commandsBuffer_.template HasCommands<TCommand>()) return;
        {
            CommandsHolder<TCommand> holder = commandsBuffer_.template GetCommands<TCommand>();
            Execute(holder.Array());
        }
        commandsBuffer_.template Clear<TCommand>();
    }

  protected:
    /// `commandsBuffer` must outlive the system.
    explicit ACommandsBufferSystem(ICommandsBuffer& commandsBuffer) : commandsBuffer_(commandsBuffer) {}
    /// All commands of the type, in the order they were written.
    virtual void Execute(std::span<TCommand> commands) = 0;
    ICommandsBuffer& CommandsBuffer() { return commandsBuffer_; }

  private:
    ICommandsBuffer& commandsBuffer_;
};

}  // namespace terrarch::ecs::core
