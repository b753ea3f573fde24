// The sound tables.
#include "game/data/audio_tables.hpp"

#include <algorithm>

#include "engine/app/log.hpp"
#include "engine/audio/audio_clip.hpp"

namespace terrarch::data {

// Serves sound packs by name and reads their WAV files only when a pack is first asked for. The
// constructor lays out one pack per table row and one empty map entry per distinct clip name. The
// first Get of a pack then fills its clip list through that map, so packs naming the same file
// share one clip. Get is const but changes these mutable caches, and it takes no lock.
std::filesystem::path DefaultSoundsFolder() {
    return std::filesystem::path(TERRARCH_ASSETS_DIR) / "sounds";
}

std::shared_ptr<const engine::audio::AudioClip> SoundPackVo::GetRandomClip(std::mt19937& random) const {
    if (clips.empty()) return nullptr;
    // Returns before drawing a number, so a pack with one clip leaves the state of `random`
    // unchanged.
    if (clips.size() == 1) return clips.front();
    // Both bounds are inclusive, hence size - 1; without the empty check above, that would wrap to
    // a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    return clips[pick(random)];
}

namespace Impls {

namespace {
/// The file name of `clip` without its extension, as std::filesystem::path::stem gives it.
std::string StemOf(std::string_view clip) {
    if (const std::size_t slash = clip.rfind('/'); slash != std::string_view::npos) clip.remove_prefix(slash + 1);
    if (clip == "." || clip == "..") return std::string(clip);
    const std::size_t dot = clip.rfind('.');
    // "steps/wood.01.wav" gives "wood.01", while ".wav" stays whole because its only dot is at
    // position 0.
    return std::string(dot == std::string_view::npos || dot == 0 ? clip : clip.substr(0, dot));
}
}  // namespace

AudioPacksDatabase::AudioPacksDatabase(Data data, std::filesystem::path soundsFolder)
    : data_(std::move(data)), soundsFolder_(std::move(soundsFolder)), read_(data_.soundPacks.size(), false) {
    packs_.reserve(data_.soundPacks.size());
    std::size_t longest = 0;
    for (const SoundPackRow& row : data_.soundPacks) {
        SoundPackVo& pack = packs_.emplace_back();
        pack.name = row.name;
        pack.density = row.density;
        pack.clips.reserve(row.clips.size());
        for (const std::string& clip : row.clips) {
            // A name already present keeps its entry; the pointer stays null until Get reads the
            // file.
            clips_.try_emplace(clip);
            longest = std::max(longest, clip.size());
        }
    }
    // Room for folder, separator and longest clip name: 9 + 1 + 8 = 18 characters for "/a/sounds"
    // and "wood.wav".
    file_.reserve(soundsFolder_.native().size() + 1 + longest);
}

AudioPacksDatabase::~AudioPacksDatabase() = default;

const SoundPackVo* AudioPacksDatabase::Get(const std::string& packName) const {
    for (std::size_t i = 0; i < data_.soundPacks.size(); ++i) {
        const SoundPackRow& row = data_.soundPacks[i];
        if (row.name != packName) continue;
        SoundPackVo& pack = packs_[i];
        if (!read_[i]) {
            for (const std::string& clip : row.clips) {
                auto& read = clips_[clip];
                // A clip that failed to load is still null, so another pack naming it tries the
                // file again; this pack does not, once read_[i] is set.
                if (!read) {
                    // as soundsFolder_ / clip, written into the kept room
                    if (clip.starts_with('/') || soundsFolder_.empty()) {
                        file_.assign(clip);
                    } else {
                        file_.assign(soundsFolder_.native());
                        if (file_.back() != '/') file_ += '/';
                        file_ += clip;
                    }
                    read = engine::audio::AudioClip::LoadWav(file_, StemOf(clip));  // logs a failure
                }
                pack.clips.push_back(read);
            }
            read_[i] = true;
        }
        // packs_ does not grow after construction, so this pointer stays good as long as the
        // database lives.
        return &pack;
    }
    // a sound without a pack stays silent: said once, not at every play of an entity system
    if (missing_.insert(packName).second)
        engine::app::Log::Error("[AudioPacksDatabase] No sound pack with name " + packName);
    return nullptr;
}

}  // namespace Impls
}  // namespace terrarch::data
