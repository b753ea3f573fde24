// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/rx/subject.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::app {

namespace {
/// Logs `what` the first time `noted` is false.
void NoteOnce(bool& noted, const char* what) {
    if (std::exchange(noted, true)) return;
    engine::app::Log::Info(what);
}
}  // namespace

void PendingBrushButtonView::NoteChange() {
    if (changes_++ == 0)
        engine::app::Log::Info("[PendingBrushButtonView] Draw mode is not shown yet: no brush button view");
}

void PendingBrushButtonView::SetBrushToggle(bool) {
    NoteChange();
}

void PendingBrushButtonView::SetDrawModeShown(bool) {
    NoteChange();
}

const core::AudioPackVo* PendingAudioPacks::Get(const std::string& name) const {
    if (!logged_) {
        logged_ = true;
        engine::app::Log::Info("[PendingAudioPacks] Sounds are silent: no sound packs yet (asked for " + name + ")");
    }
    return nullptr;
}

engine::rx::Observable<platform::ERequestReviewStatus> PendingAppReviewService::RequestReview() {
    return engine::rx::Empty<platform::ERequestReviewStatus>();
}

engine::rx::Observable<platform::ELaunchReviewStatus> PendingAppReviewService::LaunchReview() {
    return engine::rx::Empty<platform::ELaunchReviewStatus>();
}

void PendingAudioService::SetMasterVolume(float value) {
    const float volume = std::clamp(value, 0.0f, 1.0f);
    if (auto* output = engine::audio::AudioSystem::Current()) output->SetMasterVolume(volume);
    setting_.SetValueAndForceNotify(platform::AudioSettingDto{volume});
}

void PendingAudioService::Save() {
    NoteOnce(noted_, "[PendingAudioService] The volume is kept for this run only: no settings file yet");
}

void PendingLanguageService::Note() {
    NoteOnce(noted_, "[PendingLanguageService] One language only: no translations yet");
}

void PendingSocialViewerService::SetTransitionCompleted() {
    prefs_.SetInt(kIsCompletedKey, 1);
    prefs_.Save();
}

}  // namespace terrarch::app
