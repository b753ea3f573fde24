// What the rest of the game asks of the saves: the autosave and the numbered save slots.
#pragma once

#include <cstdint>
#include <functional>

namespace terrarch::persistence {

/// The autosave ("auto_wdf" / "auto_wdf_sb").
class IProgressService {
  public:
    virtual ~IProgressService() = default;
    /// True from a save's start until its completion has arrived on the main thread.
    virtual bool IsSaveInProgress() const = 0;
    /// The autosave file of the current mode exists; until a new world is made in this scene, its ".bak"
    /// counts too, so a start after a refused file loads the backup rather than a new world.
    virtual bool HasProgress() = 0;
    /// Deletes the autosave file, empties the world (a new one is generated at the end of the next
    /// frame), forgets every identity, calls `beforeStart`, and reports "create_world".
    virtual void CreateNewWorld(std::function<void()> beforeStart) = 0;
    /// Applies the autosave to the empty world; a file (and backup) that is refused applies nothing.
    virtual void LoadProgress() = 0;
    /// Captures the world and saves it, unless a save is in flight or an exception has been logged.
    virtual void SaveProgress() = 0;
    /// Readies the autosave's records for the running world (a capture into a pooled record, handed straight
    /// back), so that the frame of the next autosave finds them; nothing while a save is in flight or once
    /// an exception has been logged. The world is only read.
    virtual void PrepareSave() = 0;
    virtual void RemoveProgress() = 0;
    /// Before the world is replaced: an autosave still converting is cancelled, one already queued for
    /// writing is awaited (its completion is then dropped); afterwards no autosave is in flight.
    virtual void StopSave() = 0;
};

/// The numbered save slots of the current mode, each with its preview. Each operation ends by calling its
/// completion once, on the main thread, with whether it succeeded; an empty completion is allowed.
class ISaveOrLoadWorldService {
  public:
    using Completion = std::function<void(bool succeeded)>;
    virtual ~ISaveOrLoadWorldService() = default;
    /// The slot's world file exists (its ".bak" does not count).
    virtual bool HasProgress(std::int32_t slotId) = 0;
    /// Reads and checks the slot's world first; a refused one keeps the world in play and fails. A sound
    /// one replaces the world: the autosave stops, the world is emptied, identities are forgotten, the
    /// record is applied and "load" is reported. Completes before it returns.
    virtual void LoadProgress(std::int32_t slotId, Completion onComplete) = 0;
    /// Writes the preview at once, then captures the world and saves it; "save" is reported and the
    /// completion runs once the world file is in place (or the write failed). A save asked while another
    /// slot save is in flight waits for it and then runs; the crash flag does not count.
    virtual void SaveProgress(std::int32_t slotId, Completion onComplete) = 0;
    /// Removes the preview and the world file (not its ".bak") and reports "delete"; a file that cannot
    /// be removed fails. Completes before it returns.
    virtual void RemoveProgress(std::int32_t slotId, Completion onComplete) = 0;
};

}  // namespace terrarch::persistence
