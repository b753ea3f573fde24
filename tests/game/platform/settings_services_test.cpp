// The language and audio services: what they restore and save at start, stepping and volume changes that
// are kept only once saved, over stores held in memory.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "game/platform/audio_service.hpp"
#include "game/platform/language_service.hpp"
#include "tests/game/platform/localization_fixture.hpp"

namespace terrarch::platform {
namespace {

using data::ELanguage;

/// A store in memory that counts its writes; `unreadable` makes Load give the default, as a file that
/// does not read does.
template <typename T, typename TInterface>
struct MemoryDao final : TInterface {
    std::optional<T> stored;
    bool unreadable = false;
    bool unwritable = false;
    int saves = 0;
    bool Exists() const override { return stored.has_value(); }
    void Save(const T& record) override {
        if (unwritable) throw std::runtime_error("read-only folder");
        stored = record;
        ++saves;
    }
    T Load(T defaultValue) override { return stored && !unreadable ? *stored : defaultValue; }
    void Remove() override { stored.reset(); }
};
using LanguageDao = MemoryDao<LanguageSettingsDto, ILanguageSettingsDao>;
using AudioDao = MemoryDao<AudioSettingDto, IAudioSettingDao>;

class LanguageSettings : public ::testing::Test {
  protected:
    /// One start of the game: a provider on an English device and the service over the same store.
    ELanguage Start() {
        provider.emplace(test::Provider(test::Table({ELanguage::English, ELanguage::German, ELanguage::French},
                                                    {{"hello", {{ELanguage::English, "Hello"}}}})));
        service.emplace(*provider, dao);
        service->Initialize();
        return provider->CurrentLanguage();
    }
    LanguageDao dao;
    std::optional<Impls::LocalizationProvider> provider;
    std::optional<Impls::LanguageService> service;
};

TEST_F(LanguageSettings, TheFirstStartSavesTheDeviceLanguageAndStepsAreKeptOnlyOnceSaved) {
    EXPECT_EQ(Start(), ELanguage::English);
    ASSERT_TRUE(dao.stored);
    EXPECT_EQ(dao.stored->language, ELanguage::English);
    service->Next();
    EXPECT_EQ(provider->CurrentLanguage(), ELanguage::German);
    EXPECT_EQ(dao.saves, 1);  // stepping writes nothing
    EXPECT_EQ(Start(), ELanguage::English);  // restarted without Save: the language saved before
    service->Previous();
    service->Save();
    EXPECT_EQ(Start(), ELanguage::French);
}

TEST_F(LanguageSettings, ASavedLanguageIsSetEvenWhenItIsNotTranslatedAndAnUnreadableOneGivesTheDevices) {
    dao.stored = LanguageSettingsDto{ELanguage::Japanese};
    EXPECT_EQ(Start(), ELanguage::Japanese);
    EXPECT_EQ(provider->Find("hello"), "");  // no Japanese texts: every key is empty
    dao.unreadable = true;
    EXPECT_EQ(Start(), ELanguage::English);
    EXPECT_EQ(dao.stored->language, ELanguage::English);
}

TEST_F(LanguageSettings, AStoreThatCannotBeWrittenCostsTheSettingNotTheStart) {
    test::LogLines log;
    dao.unwritable = true;
    EXPECT_EQ(Start(), ELanguage::English);
    service->Next();
    EXPECT_NO_THROW(service->Save());
    EXPECT_EQ(provider->CurrentLanguage(), ELanguage::German);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"E [LanguageService] The setting could not be saved: read-only folder",
                                                   "E [LanguageService] The setting could not be saved: read-only folder"}));
}

class TableOfVolume final : public data::IAudioSettingDatabase {
  public:
    const AudioSettingDto& DefaultAudioSettings() const override { return byDefault; }
    float GetVolumeByZoom(float) const override { return 1.0f; }
    AudioSettingDto byDefault{0.8f};
};

TEST(AudioSettings, TheSavedVolumeIsBroadcastOnceAtStartAndAChangeIsKeptOnlyOnceSaved) {
    TableOfVolume table;
    AudioDao dao;
    std::vector<float> heard;
    auto start = [&] {
        auto service = std::make_unique<Impls::AudioService>(table, dao);
        heard.clear();
        auto sub = service->OnVolumeChange().Subscribe([&](const AudioSettingDto& s) { heard.push_back(s.masterVolume); });
        service->Initialize();
        sub.Release();
        return service;
    };
    auto service = start();
    EXPECT_EQ(heard, (std::vector<float>{0.8f}));  // nothing saved: the table's default
    EXPECT_EQ(dao.stored->masterVolume, 0.8f);
    std::vector<float> late;
    auto sub = service->OnVolumeChange().Subscribe([&](const AudioSettingDto& s) { late.push_back(s.masterVolume); });
    EXPECT_TRUE(late.empty());  // no replay for a late subscriber
    service->SetMasterVolume(0.3f);
    service->SetMasterVolume(1.5f);
    EXPECT_EQ(late, (std::vector<float>{0.3f, 1.0f}));
    EXPECT_EQ(dao.saves, 1);
    sub.Dispose();
    service = start();
    EXPECT_EQ(service->Setting().masterVolume, 0.8f);  // the change was never saved
    service->SetMasterVolume(0.25f);
    service->Save();
    service = start();
    EXPECT_EQ(heard, (std::vector<float>{0.25f}));
    dao.stored = AudioSettingDto{-3.0f};  // a volume out of its range is brought into it
    EXPECT_EQ(start()->Setting().masterVolume, 0.0f);
    dao.unreadable = true;
    EXPECT_EQ(start()->Setting().masterVolume, 0.8f);
    dao.unwritable = true;  // a folder that refuses the file: the volume still applies
    service = start();
    EXPECT_EQ(heard, (std::vector<float>{0.8f}));
    EXPECT_NO_THROW(service->Save());
}

}  // namespace
}  // namespace terrarch::platform
