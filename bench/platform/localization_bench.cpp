// Localization beside plain loops: a nested pattern and a simple one evaluated 100,000 times over a table
// of 1,000 keys against hash look-ups and formats of the same texts, and a language change that rewrites
// 2,000 view fields against a loop that looks up and assigns 2,000 texts; and the allocations of a timer's
// text localized again at every rewrite.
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
#include "tests/game/core/allocation_counter.hpp"

namespace {

using namespace terrarch;
using data::ELanguage;

// Measures the evaluation of patterns, a language change over many fields and the rewriting of one
// timer text, the first two against loops written by hand. One static provider over a generated
// table serves the localization side, while the plain loops put the same table into hash maps.
// Localizing wires up the factories; an injector made from a view and a factory is initialized
// before the timed loop and disposed after it. As the provider is shared, a language change in one
// benchmark carries over to those that run later.
constexpr int kKeys = 1000;
constexpr int kEvaluations = 100000;
constexpr int kFields = 2000;

/// 1,000 keys "key.i" in English and German; "k", "n" and "fmt" among them.
data::LocalizationData Table() {
    data::LocalizationData d;
    d.languages = {ELanguage::English, ELanguage::German};
    // The numbered keys run from key.0 to key.996, so the fields below take their index modulo
    // kKeys - 3: field 1,999 wraps to key.5. A higher key number would have no entry.
    for (int i = 0; i < kKeys - 3; ++i)
        d.keys.push_back({fmt::format("key.{}", i), {{ELanguage::English, fmt::format("text {}", i)},
                                                      {ELanguage::German, fmt::format("Text {}", i)}}});
    d.keys.push_back({"k", {{ELanguage::English, "K"}, {ELanguage::German, "K"}}});
    d.keys.push_back({"n", {{ELanguage::English, "<{0}>"}, {ELanguage::German, "<{0}>"}}});
    d.keys.push_back({"fmt", {{ELanguage::English, "{0}, {1}, {2}"}, {ELanguage::German, "{0}; {1}; {2}"}}});
    d.keys.push_back({"timer", {{ELanguage::English, "Energy comes back in {0}"},
                                {ELanguage::German, "Energie kommt in {0} zurück"}}});
    return d;
}

// Built on the first call and kept to the end of the program, so it outlives the containers and
// injectors that refer to it. The benchmarks first call it outside their timed loops, which keeps
// the making of the table out of the times.
platform::Impls::LocalizationProvider& Provider() {
    static platform::Impls::LocalizationProvider provider(Table(), data::LanguageGroups::CreateDefault(),
                                                          engine::app::SystemLanguage::English);
    return provider;
}

// Parses the pattern afresh for each evaluation, so the time covers building the tree as well as
// localizing it. Build gets the range from 0 to the pattern's size, which is the whole text.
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
    // The inner part is one argument of the outer text: k gives "K", the inner n with x gives
    // "<x>", y is no key and stands as it is, and "fmt" joins them to "K, <x>, y".
    Evaluate(state, "#k|#n|x#|y#", "fmt");
}
BENCHMARK(BM_NestedPattern)->Unit(benchmark::kMillisecond);

void BM_SimplePattern(benchmark::State& state) {
    // 10 is no key, so it goes into "n" unchanged and the text is "<10>".
    Evaluate(state, "#10#", "n");
}
BENCHMARK(BM_SimplePattern)->Unit(benchmark::kMillisecond);

/// The same texts by hand: the look-ups a pattern makes in a hash map, and one format per nesting level.
std::unordered_map<std::string, std::string> PlainTable() {
    std::unordered_map<std::string, std::string> table;
    // Takes the English texts, in line with the system language the provider is built for.
    for (const data::Key& k : Table().keys) table.emplace(k.name, k.Get(ELanguage::English));
    return table;
}

void BM_PlainNested(benchmark::State& state) {
    const auto table = PlainTable();
    for (auto _ : state) {
        for (int i = 0; i < kEvaluations; ++i) {
            const std::string& k = table.find("k")->second;
            // Neither name is in the table, so both look-ups miss and the names themselves are
            // used. The "?" branches are not reached, but they keep the results of the look-ups in
            // use.
            const bool x = table.count("x") > 0, y = table.count("y") > 0;
            // The patterns come from the table at run time, so fmt cannot check them while
            // compiling and needs fmt::runtime. The inner text has to be finished first, as it is
            // an argument of the outer one.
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
    // Plain pointers to components that live in the scene. The list must be full before the
    // injector is made, since the fields are built from it.
    std::vector<engine::ui::Text*> texts;
    std::vector<platform::LocalizableField> LocalizableFields() const override {
        std::vector<platform::LocalizableField> fields;
        // Even indexes get a fixed key, odd ones a pattern kept in the text itself and formatted
        // with "n". BM_LanguageChange fills the texts by the same even and odd rule, so the two
        // must change together.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string key = fmt::format("key.{}", i % (kKeys - 3));
            fields.push_back(i % 2 == 0 ? platform::Localized("text", texts[i], key)
                                        : platform::LocalizedDynamic("text", texts[i], "n"));
        }
        return fields;
    }
};

/// What makes the localized objects of a view's fields, over the shared provider, and a scene for views.
struct Localizing {
    // Members are initialized in the order of their declaration, and the code relies on it: the
    // container, the binding made in it, the factories that use it, and the strategy before the
    // factory that gets its address. The value of bound is not read; its initializer is there to
    // run Bind at the right moment.
    engine::di::Container container;
    bool bound = Bind(container);  // before the factories
    platform::Impls::UiTextAccessStrategy strategy;
    platform::Impls::StaticLocalizableObject::Factory statics{container};
    platform::Impls::DynamicLocalizableObject::Factory dynamics{container};
    platform::Impls::LocalizableObjectFactory factory{{&strategy}, statics, dynamics};
    engine::scene::Scene scene;

    static bool Bind(engine::di::Container& c) {
        // Binds the existing provider under its interface, so the localized objects work with the
        // same one whose language BM_LanguageChange switches.
        c.Bind<platform::ILocalizationProvider>().FromInstance(static_cast<platform::ILocalizationProvider&>(Provider()));
        return true;
    }
};

void BM_LanguageChange(benchmark::State& state) {
    auto& provider = Provider();
    Localizing l;
    auto& view = l.scene.CreateObject("View").AddComponent<ManyFields>();
    // Odd texts start with a pattern such as "#key.1#", which must be in place before the injector
    // is initialized. Even ones start empty, as their content comes from the key alone.
    for (int i = 0; i < kFields; ++i) {
        auto& text = l.scene.CreateObject("Text").AddComponent<engine::ui::Text>();
        text.SetText(i % 2 == 0 ? "" : fmt::format("#key.{}#", i % (kKeys - 3)));
        view.texts.push_back(&text);
    }
    platform::Impls::LocalizationInjector injector({&view}, l.factory);
    injector.Initialize();
    // Only the switch is timed, together with the rewriting of the fields that it sets off; scene,
    // view and injector are made beforehand.
    for (auto _ : state) provider.NextLanguage();
    state.SetItemsProcessed(state.iterations() * kFields);
    // The provider lives on after this function, so the injector is disposed while the view and
    // its texts still exist.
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
        // Flips between 0 and 1, so each pass writes the other language, German first. Without it,
        // a pass would assign texts equal to those already there.
        language ^= 1;
        // The result of find is used without a test, which holds because each of the keys was made
        // modulo 997 and is in both tables.
        for (int i = 0; i < kFields; ++i) texts[i] = tables[language].find(keys[i])->second;
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_PlainLanguageChange)->Unit(benchmark::kMillisecond);

/// One dynamic text, as the energy panel's timer: a new "#mm:ss#" written into it every second.
struct TimerField final : engine::scene::Component, platform::ILocalizable {
    // Null until the benchmark sets it, which must happen before the injector is made, as
    // LocalizableFields passes the pointer on.
    engine::ui::Text* text = nullptr;
    std::vector<platform::LocalizableField> LocalizableFields() const override {
        return {platform::LocalizedDynamic("text", text, "timer")};
    }
};

/// A timer's text localized again at each of its rewrites; reported: allocations per rewrite once warm.
void BM_TimerText(benchmark::State& state) {
    Localizing l;
    auto& view = l.scene.CreateObject("View").AddComponent<TimerField>();
    view.text = &l.scene.CreateObject("Text").AddComponent<engine::ui::Text>();
    view.text->SetText("#59:59#");
    platform::Impls::LocalizationInjector injector({&view}, l.factory);
    injector.Initialize();
    int second = 0;
    const auto rewrite = [&] {
        // Wraps after an hour: 3,599 gives "#59:59#" and the next rewrite "#00:00#". With two
        // digits on each side the pattern is always seven characters long, so later rewrites need
        // no more room than the first.
        second = (second + 1) % 3600;
        view.text->SetText(fmt::format("#{:02}:{:02}#", second / 60, second % 60));
    };
    rewrite();  // the first rewrite makes the room the later ones reuse
    // Read after Initialize and the first rewrite, so the allocations of both stay out of the
    // count.
    const long before = terrarch::testing::gAllocations.load();
    for (auto _ : state) rewrite();
    // The warm-up ran before the loop, so all iterations count and the divisor is their full
    // number.
    state.counters["allocs_per_rewrite"] =
        static_cast<double>(terrarch::testing::gAllocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(view.text->GetText().data());
    injector.Dispose();
}
BENCHMARK(BM_TimerText);

}  // namespace

int main(int argc, char** argv) {
    // BM_TimerText is not in the list: it has no plain loop beside it and reports its own counter
    // instead.
    return terrarch::bench::RunWithRatios(argc, argv,
                                             {{"NestedPattern", "BM_NestedPattern", "BM_PlainNested"},
                                              {"SimplePattern", "BM_SimplePattern", "BM_PlainSimple"},
                                              {"LanguageChange", "BM_LanguageChange", "BM_PlainLanguageChange"}});
}
