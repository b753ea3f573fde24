// Localized view texts: the injector over real text elements, static and dynamic fields, language
// changes, views that go, the strategies' order, and the stand-alone text components.
#include "game/platform/localization_injector.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/localizable_objects.hpp"
#include "game/platform/text_access.hpp"
#include "game/platform/text_localization.hpp"
#include "tests/game/platform/localization_fixture.hpp"

namespace terrarch::platform {
namespace {

using data::ELanguage;
using test::Table;

/// A view with two static and one dynamic field; what it holds is set by the test.
struct PanelView final : engine::scene::Component, ILocalizable {
    engine::ui::Text* title = nullptr;
    engine::ui::Text* missing = nullptr;
    engine::ui::Text* counter = nullptr;
    engine::scene::Component* notAText = nullptr;
    std::vector<LocalizableField> LocalizableFields() const override {
        return {Localized("title", title, "title"), Localized("missing", missing, "title"),
                LocalizedDynamic("counter", counter, "count"), Localized("notAText", notAText, "title")};
    }
};

class LocalizedTexts : public ::testing::Test {
  protected:
    LocalizedTexts() {
        auto& object = scene.CreateObject("Panel");
        view = &object.AddComponent<PanelView>();
        view->title = &Text("Title", "#title#");
        view->counter = &Text("Counter", "");
        view->notAText = &scene.CreateObject("Plain").AddComponent<PanelView>();
    }
    engine::ui::Text& Text(const char* name, const std::string& text) {
        auto& t = scene.CreateObject(name).AddComponent<engine::ui::Text>();
        t.SetText(text);
        return t;
    }
    std::unique_ptr<Impls::LocalizationInjector> Injector(std::vector<ILocalizable*> views) {
        auto injector = std::make_unique<Impls::LocalizationInjector>(std::move(views), factory);
        injector->Initialize();
        return injector;
    }

    Impls::LocalizationProvider provider =
        test::Provider(Table({ELanguage::English, ELanguage::German},
                             {{"title", {{ELanguage::English, "Settings"}, {ELanguage::German, "Einstellungen"}}},
                              {"count", {{ELanguage::English, "{0} of {1}"}, {ELanguage::German, "{0} von {1}"}}},
                              {"apples", {{ELanguage::English, "apples"}, {ELanguage::German, "Äpfel"}}}}));
    Impls::UiTextAccessStrategy strategy;
    engine::di::Container container;
    Impls::StaticLocalizableObject::Factory statics{container};
    Impls::DynamicLocalizableObject::Factory dynamics{container};
    Impls::LocalizableObjectFactory factory{{&strategy}, statics, dynamics};
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"s", &loop};
    PanelView* view = nullptr;

    void SetUp() override { container.Bind<ILocalizationProvider>().FromInstance(provider); }
};

TEST_F(LocalizedTexts, StaticFieldsTakeTheirTranslationAndDynamicOnesTheirPatternsEvaluation) {
    auto injector = Injector({view});
    EXPECT_EQ(injector->ObjectCount(), 2u);  // no element, and no text: no object
    EXPECT_EQ(view->title->GetText(), "Settings");
    EXPECT_EQ(view->counter->GetText(), "");  // nothing written yet
    view->counter->SetText("#3|10#");
    EXPECT_EQ(view->counter->GetText(), "3 of 10");
    view->counter->SetText("#4|11#");  // read into the same tree as the last one: the new parts show
    EXPECT_EQ(view->counter->GetText(), "4 of 11");
    view->counter->SetText("#2|apples#");
    EXPECT_EQ(view->counter->GetText(), "2 of apples");
    provider.NextLanguage();
    EXPECT_EQ(view->title->GetText(), "Einstellungen");
    EXPECT_EQ(view->counter->GetText(), "2 von Äpfel");
    // a plain text written over a shown pattern gives way to that pattern's evaluation
    view->counter->SetText("stray");
    EXPECT_EQ(view->counter->GetText(), "2 von Äpfel");
    view->counter->SetText("#");
    EXPECT_EQ(view->counter->GetText(), "#");  // a lone "#" is left as written
}

TEST_F(LocalizedTexts, AViewGoneBeforeItsSceneIsPassedOverAndDropped) {
    auto injector = Injector({view});
    scene.DestroyImmediate(view->counter->GetGameObject());
    scene.DestroyImmediate(view->title->GetGameObject());
    EXPECT_NO_THROW(provider.NextLanguage());
    EXPECT_EQ(injector->ObjectCount(), 0u);
}

TEST_F(LocalizedTexts, AnObjectGoneBeforeItsElementStopsListeningToIt) {
    { auto injector = Injector({view}); }  // the scene's injector goes, a project view stays
    view->counter->SetText("#3|10#");
    EXPECT_EQ(view->counter->GetText(), "#3|10#");
}

TEST_F(LocalizedTexts, TheFirstStrategyThatAcceptsTheElementIsTaken) {
    Impls::GlyphonTextAccessStrategy glyphon;
    EXPECT_FALSE(strategy.CanAccess(nullptr));
    EXPECT_FALSE(strategy.CanAccess(view));
    EXPECT_TRUE(glyphon.CanAccess(view->title));
    struct Refusing final : Impls::ATextComponentAccessStrategy {
        bool CanAccess(const engine::scene::Component*) const override { return false; }
    } refusing;
    Impls::LocalizableObjectFactory both{{&refusing, &glyphon, &strategy}, statics, dynamics};
    const auto fields = view->LocalizableFields();
    EXPECT_NE(both.Create(fields[0], *view), nullptr);
    EXPECT_EQ(both.Create(fields[1], *view), nullptr);
    Impls::LocalizableObjectFactory none{{&refusing}, statics, dynamics};
    EXPECT_EQ(none.Create(fields[0], *view), nullptr);
}

TEST_F(LocalizedTexts, AStandAloneTextShowsItsKeyInItsCaseAndFollowsTheLanguage) {
    auto& object = scene.CreateObject("Label");
    auto& text = object.AddComponent<engine::ui::Text>();
    auto& localization = object.AddComponent<TextLocalization>();
    localization.key = "title";
    object.AddComponent<UiTextLocalization>().textCase = TextCase::Upper;
    loop.RunFrame();  // it starts, and asks for its text
    EXPECT_EQ(text.GetText(), "SETTINGS");
    provider.NextLanguage();
    EXPECT_EQ(text.GetText(), "EINSTELLUNGEN");
    localization.Set("any domain", "apples");
    EXPECT_EQ(text.GetText(), "ÄPFEL");
    object.SetActive(false);
    provider.NextLanguage();
    EXPECT_EQ(text.GetText(), "ÄPFEL");  // disabled: it no longer listens
}

}  // namespace
}  // namespace terrarch::platform
