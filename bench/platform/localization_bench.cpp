// Localization beside plain loops: a nested pattern and a simple one evaluated 100,000 times over a table
// of 1,000 keys against hash look-ups and formats of the same texts, and a language change that rewrites
// 2,000 view fields against a loop that looks up and assigns 2,000 texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "bench/ratio_reporter.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/localization_injector.hpp"
#include "game/platform/localization_provider.hpp"
#include "game/platform/localization_value.hpp"
#include "game/platform/text_access.hpp"

namespace {

using namespace terrarch;
using data::ELanguage;

constexpr int kKeys = 1000;
constexpr int kEvaluations = 100000;
constexpr int kFields = 2000;

/// 1,000 keys "key.i" in English and German; "k", "n" and "fmt" among them.
data::LocalizationData Table() {
    data::LocalizationData d;
    d.languages = {ELanguage::English, ELanguage::German};
    for (int i = 0; i < kKeys - 3; ++i)
        d.keys.push_back({fmt::format("key.{}", i), {{ELanguage::English, fmt::format("text {}", i)},
                                                      {ELanguage::German, fmt::format("Text {}", i)}}});
    d.keys.push_back({"k", {{ELanguage::English, "K"}, {ELanguage::German, "K"}}});
    d.keys.push_back({"n", {{ELanguage::English, "<{0}>"}, {ELanguage::German, "<{0}>"}}});
    d.keys.push_back({"fmt", {{ELanguage::English, "{0}, {1}, {2}"}, {ELanguage::German, "{0}; {1}; {2}"}}});
    return d;
}

platform::Impls::LocalizationProvider& Provider() {
    static platform::Impls::LocalizationProvider provider(Table(), data::LanguageGroups::CreateDefault(),
                                                          engine::app::SystemLanguage::English);
    return provider;
}

void Evaluate(benchmark::State& state, const std::string& pattern, const char* key) {
    const platform::ILocalizationProvider& provider = Provider();
    for (auto _ : state) {
        for (int i = 0; i < kEvaluations; ++i) {
            const auto root = platform::LocalizationValue::Build(pattern, 0, static_cast<int>(pattern.size()));
            std::string text = root.Localize(key, pattern, provider);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kEvaluations);
}

void BM_NestedPattern(benchmark::State& state) {
    Evaluate(state, "#k|#n|x#|y#", "fmt");
}
BENCHMARK(BM_NestedPattern)->Unit(benchmark::kMillisecond);

void BM_SimplePattern(benchmark::State& state) {
    Evaluate(state, "#10#", "n");
}
BENCHMARK(BM_SimplePattern)->Unit(benchmark::kMillisecond);

/// The same texts by hand: the look-ups a pattern makes in a hash map, and one format per nesting level.
std::unordered_map<std::string, std::string> PlainTable() {
    std::unordered_map<std::string, std::string> table;
    for (const data::Key& k : Table().keys) table.emplace(k.name, k.Get(ELanguage::English));
    return table;
}

void BM_PlainNested(benchmark::State& state) {
    const auto table = PlainTable();
    for (auto _ : state) {
        for (int i = 0; i < kEvaluations; ++i) {
            const std::string& k = table.find("k")->second;
            const bool x = table.count("x") > 0, y = table.count("y") > 0;
            std::string inner = fmt::format(fmt::runtime(table.find("n")->second), x ? "?" : "x");
            std::string text = fmt::format(fmt::runtime(table.find("fmt")->second), k, inner, y ? "?" : "y");
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kEvaluations);
}
BENCHMARK(BM_PlainNested)->Unit(benchmark::kMillisecond);

void BM_PlainSimple(benchmark::State& state) {
    const auto table = PlainTable();
    for (auto _ : state) {
        for (int i = 0; i < kEvaluations; ++i) {
            const bool ten = table.count("10") > 0;
            std::string text = fmt::format(fmt::runtime(table.find("n")->second), ten ? "?" : "10");
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kEvaluations);
}
BENCHMARK(BM_PlainSimple)->Unit(benchmark::kMillisecond);

/// One view holding 2,000 texts: half static (a key each), half dynamic (a pattern each).
struct ManyFields final : engine::scene::Component, platform::ILocalizable {
    std::vector<engine::ui::Text*> texts;
    std::vector<platform::LocalizableField> LocalizableFields() const override {
        std::vector<platform::LocalizableField> fields;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string key = fmt::format("key.{}", i % (kKeys - 3));
            fields.push_back(i % 2 == 0 ? platform::Localized("text", texts[i], key)
                                        : platform::LocalizedDynamic("text", texts[i], "n"));
        }
        return fields;
    }
};

void BM_LanguageChange(benchmark::State& state) {
    auto& provider = Provider();
    engine::di::Container container;
    container.Bind<platform::ILocalizationProvider>().FromInstance(static_cast<platform::ILocalizationProvider&>(provider));
    platform::Impls::UiTextAccessStrategy strategy;
    platform::Impls::StaticLocalizableObject::Factory statics(container);
    platform::Impls::DynamicLocalizableObject::Factory dynamics(container);
    platform::Impls::LocalizableObjectFactory factory({&strategy}, statics, dynamics);
    engine::scene::Scene scene;
    auto& view = scene.CreateObject("View").AddComponent<ManyFields>();
    for (int i = 0; i < kFields; ++i) {
        auto& text = scene.CreateObject("Text").AddComponent<engine::ui::Text>();
        text.SetText(i % 2 == 0 ? "" : fmt::format("#key.{}#", i % (kKeys - 3)));
        view.texts.push_back(&text);
    }
    platform::Impls::LocalizationInjector injector({&view}, factory);
    injector.Initialize();
    for (auto _ : state) provider.NextLanguage();
    state.SetItemsProcessed(state.iterations() * kFields);
    injector.Dispose();
}
BENCHMARK(BM_LanguageChange)->Unit(benchmark::kMillisecond);

void BM_PlainLanguageChange(benchmark::State& state) {
    std::vector<std::unordered_map<std::string, std::string>> tables(2);
    for (const data::Key& k : Table().keys) {
        tables[0].emplace(k.name, k.Get(ELanguage::English));
        tables[1].emplace(k.name, k.Get(ELanguage::German));
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kFields; ++i) keys.push_back(fmt::format("key.{}", i % (kKeys - 3)));
    std::vector<std::string> texts(kFields);
    std::size_t language = 0;
    for (auto _ : state) {
        language ^= 1;
        for (int i = 0; i < kFields; ++i) texts[i] = tables[language].find(keys[i])->second;
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_PlainLanguageChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv,
                                             {{"NestedPattern", "BM_NestedPattern", "BM_PlainNested"},
                                              {"SimplePattern", "BM_SimplePattern", "BM_PlainSimple"},
                                              {"LanguageChange", "BM_LanguageChange", "BM_PlainLanguageChange"}});
}
