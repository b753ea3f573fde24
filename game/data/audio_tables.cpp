// The sound tables.
#include "game/data/audio_tables.hpp"

#include "engine/app/log.hpp"
#include "engine/audio/audio_clip.hpp"

namespace terrarch::data {

std::filesystem::path DefaultSoundsFolder() {
    return std::filesystem::path(TERRARCH_ASSETS_DIR) / "sounds";
}

std::shared_ptr<const engine::audio::AudioClip> SoundPackVo::GetRandomClip(std::mt19937& random) const {
    if (clips.empty()) return nullptr;
    if (clips.size() == 1) return clips.front();
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    return clips[pick(random)];
}

namespace Impls {

AudioPacksDatabase::AudioPacksDatabase(Data data, std::filesystem::path soundsFolder)
    : data_(std::move(data)), soundsFolder_(std::move(soundsFolder)), loaded_(data_.soundPacks.size()) {}

AudioPacksDatabase::~AudioPacksDatabase() = default;

const SoundPackVo* AudioPacksDatabase::Get(const std::string& packName) const {
    for (std::size_t i = 0; i < data_.soundPacks.size(); ++i) {
        const SoundPackRow& row = data_.soundPacks[i];
        if (row.name != packName) continue;
        if (!loaded_[i]) {
            auto pack = std::make_unique<SoundPackVo>();
            pack->name = row.name;
            pack->density = row.density;
            pack->clips.reserve(row.clips.size());
            for (const std::string& clip : row.clips) {
                auto& read = clips_[clip];
                if (!read) read = engine::audio::AudioClip::LoadWav(soundsFolder_ / clip);  // logs a failure
                pack->clips.push_back(read);
            }
            loaded_[i] = std::move(pack);
        }
        return loaded_[i].get();
    }
    // a sound without a pack stays silent: said once, not at every play of an entity system
    if (missing_.insert(packName).second)
        engine::app::Log::Error("[AudioPacksDatabase] No sound pack with name " + packName);
    return nullptr;
}

}  // namespace Impls
}  // namespace terrarch::data
