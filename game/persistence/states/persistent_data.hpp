// APersistentData: the base of every profile state. A change marks the state dirty; the whole record is
// saved once, at the end of the next frame, however many changes the frame made.
#pragma once

#include <exception>

#include "engine/app/log.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/frame_streams.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/dao.hpp"

namespace terrarch::persistence {

class IPersistentData {
  public:
    virtual ~IPersistentData() = default;
    /// Schedules one save at the end of the next frame; nothing more while one is pending.
    virtual void SetDirty() = 0;
    /// Cancels the pending save, if any, and saves now.
    virtual void PersistImmediate() = 0;
};

/// Final states call FlushPendingSave() first in their destructor, while their values still exist.
template <typename TVo>
class APersistentData : public IPersistentData, public engine::di::IDisposable {
  public:
    APersistentData(IDao<TVo>& dao, ICrashChecker& crashChecker) : _dao(dao), _crashChecker(crashChecker) {}
    APersistentData(const APersistentData&) = delete;
    APersistentData& operator=(const APersistentData&) = delete;

    void SetDirty() override {
        if (IsSavePending()) return;
        _persistWaitDisposable = engine::rx::NextFrame(engine::rx::FrameCountType::EndOfFrame)
                                     .Subscribe([this](const engine::rx::Unit&) { PersistImmediate(); });
    }

    /// A write that fails (a full disk, a folder that refuses files) is logged and leaves the previous
    /// file as it was; the game goes on, and the next change or the disposal tries again.
    void PersistImmediate() override {
        _persistWaitDisposable.Dispose();
        const TVo& record = ConvertToVo();
        if (_crashChecker.HasExceptions() && BlockSaveOnException()) return;
        try {
            _dao.Save(record);
            _unsaved = false;
        } catch (const std::exception& e) {
            if (!_unsaved)
                engine::app::Log::Error("[APersistentData] The profile was not saved: {}", e.what());
            _unsaved = true;  // one line for a run of failures: a full disk fails every save
        }
    }

    /// A pending save is written at once (the scene ends or the game quits): a change of the last frame
    /// is not lost, and no timer outlives the state.
    void Dispose() override { FlushPendingSave(); }

    bool IsSavePending() const { return _persistWaitDisposable.Connected(); }

  protected:
    /// False: profiles keep saving after an exception has been logged, unlike the world's autosave.
    virtual bool BlockSaveOnException() const { return false; }
    /// The record to store, filled from the live state.
    virtual const TVo& ConvertToVo() = 0;

    /// A save pending, or one that failed, is written now.
    void FlushPendingSave() {
        if (!IsSavePending() && !_unsaved) return;
        PersistImmediate();
    }
    /// For destructors, which must not throw: a failed write is logged.
    void FlushPendingSaveNoThrow() noexcept {
        try {
            FlushPendingSave();
        } catch (const std::exception& e) {
            engine::app::Log::Error("[APersistentData] A pending profile save failed at disposal: {}",
                                    e.what());
        }
        _persistWaitDisposable.Dispose();
    }

  private:
    IDao<TVo>& _dao;
    ICrashChecker& _crashChecker;
    engine::rx::Disposable _persistWaitDisposable;
    bool _unsaved = false;  // the last write failed: the file is older than the state
};

}  // namespace terrarch::persistence
