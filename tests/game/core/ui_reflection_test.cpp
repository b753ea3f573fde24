// UI reflection: tagged members of views get their click sounds, whatever the order of initialization.
#include "game/core/ui_reflection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/audio_engine.hpp"

namespace {

using namespace terrarch;
using engine::scene::GameObject;

// Keeps one string for each audio event in arrival order, such as "play Click", so a test can
// compare which events came and in what order with a single vector comparison. StopAll leaves no
// trace in the list.
struct Recorder final : core::IMainAudioEngine {
    std::vector<std::string> played;
    void Event(const core::IAudioEvent& e) override {
        // An action other than Play is recorded as "stop ".
        played.push_back((e.AudioAction() == core::EAudioAction::Play ? "play " : "stop ") + e.EventName());
    }
    void StopAll() override {}
};

/// A widget that offers its button through IClickable.
struct ClickableWidget final : engine::scene::Component, core::IClickable {
    // Null until the fixture's SetUp fills it in; Button() hands out whatever is stored here at
    // the time of the call.
    engine::ui::Button* button = nullptr;
    engine::ui::Button* Button() const override { return button; }
};

/// A view whose table lists a button, a toggle, a clickable, a member tagged twice, a member holding
/// nothing and an untagged one.
struct MenuView final : core::UiView, core::IReflectedView {
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Toggle* toggle = nullptr;
    ClickableWidget* clickable = nullptr;
    engine::ui::Button* doubleButton = nullptr;
    engine::ui::Button* missingButton = nullptr;
    engine::ui::Button* silentButton = nullptr;

    // The table is built anew from the member pointers at each call, so the widgets have to be
    // assigned before a manager reflects the view. The tag order of doubleButton matters: Click
    // stands before Jingle, and the first test expects the sounds in that order.
    std::vector<core::MemberInfo> ReflectedFields() const override {
        return {core::Member("closeButton", closeButton, {core::ClickTag()}),
                core::Member("toggle", toggle, {core::ClickTag()}),
                core::Member("clickable", clickable, {core::ClickTag()}),
                core::Member("doubleButton", doubleButton,
                             {core::ClickTag(), std::make_shared<core::AudioEventAttribute>(
                                                    core::EAudioAction::Play, "Jingle")}),
                core::Member("missingButton", missingButton, {core::ClickTag()}),
                core::Member("silentButton", silentButton, {})};
    }
};

// Each test builds its own managers on top of this view and the three subscribers, clicks widgets
// through synthetic input, then compares what the recorder and the error sink collected. Members
// are destroyed in reverse order, so sink goes before errors, the vector its callback writes to.
class UiReflection : public ::testing::Test {
  protected:
    // The view must be created before the first Child call, because Child dereferences it to find
    // the parent transform. missingButton is left null here, which is what produces the one
    // expected error in the first test.
    void SetUp() override {
        core::AudioEngine::SetMain(&recorder);
        auto& viewObject = scene.CreateObject("Menu");
        view = &viewObject.AddComponent<MenuView>();
        view->closeButton = &Child("close").AddComponent<engine::ui::Button>();
        view->toggle = &Child("toggle").AddComponent<engine::ui::Toggle>();
        auto& c = Child("clickable");
        view->clickable = &c.AddComponent<ClickableWidget>();
        // The button sits on the same object as the ClickableWidget. Click works on whole game
        // objects, so clicking the widget's object is also a click on this button.
        view->clickable->button = &c.AddComponent<engine::ui::Button>();
        view->doubleButton = &Child("double").AddComponent<engine::ui::Button>();
        view->silentButton = &Child("silent").AddComponent<engine::ui::Button>();
        // Only messages of level Error are kept. They are copied into strings, since a string_view
        // does not own the text it shows.
        sink = engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view m) {
            if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
        });
    }
    // The main engine is a static setting that outlives the fixture, so it is cleared before
    // recorder is destroyed and its pointer would dangle.
    void TearDown() override { core::AudioEngine::SetMain(nullptr); }
    GameObject& Child(const char* name) { return scene.CreateObject(name, &view->GetTransform()); }
    // Accepts any component because only its game object is used, which lets buttons, toggles and
    // the clickable widget share one helper.
    void Click(engine::scene::Component& widget) { synthetic.Click(widget.GetGameObject()); }

    Recorder recorder;
    engine::scene::Scene scene;
    MenuView* view = nullptr;
    engine::input::SyntheticInput synthetic;
    std::vector<std::string> errors;
    engine::app::Connection sink;
    core::Impls::Subscribers::UiReflectionButtonSubscriber buttons;
    core::Impls::Subscribers::UiReflectionClickableSubscriber clickables;
    core::Impls::Subscribers::UiReflectionToggleSubscriber toggles;
    // Raw pointers to the three members above; the list is handed to each audio manager a test
    // creates.
    std::vector<core::IUiReflectionSubscriber*> subscribers{&buttons, &clickables, &toggles};
};

TEST_F(UiReflection, EveryTaggedWidgetPlaysClickAndAMemberTaggedTwicePlaysBoth) {
    // The view is known to this manager before the audio manager starts.
    // AViewAddedAfterTheAudioManagerStartedStillClicks covers the opposite order.
    core::Impls::UiReflectionManager manager({view});
    manager.Initialize();
    // The audio manager takes the reflection manager as an argument and is declared after it, so
    // it is destroyed first.
    core::UiReflectionAudioManager audio(subscribers, manager);
    audio.Initialize();

    Click(*view->closeButton);
    Click(*view->clickable);
    EXPECT_EQ(recorder.played, (std::vector<std::string>{"play Click", "play Click"}));
    // Cleared so that the next comparison sees only the events of the next click.
    recorder.played.clear();
    Click(*view->doubleButton);
    // One click gives two events, one for each tag on the member, in the order of the tags.
    EXPECT_EQ(recorder.played, (std::vector<std::string>{"play Click", "play Jingle"}));
    recorder.played.clear();
    Click(*view->silentButton);
    EXPECT_TRUE(recorder.played.empty());
    // The whole list is compared, so the null missingButton must give exactly one error, and the
    // untagged silentButton must give none.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "[UiReflectionAudioManager] No subscriber for target: MenuView observable: null"}));
}

TEST_F(UiReflection, AToggleClickedWithoutAValueChangePlaysClick) {
    auto& group = scene.CreateObject("group").AddComponent<engine::ui::ToggleGroup>();
    view->toggle->SetGroup(&group);
    // The toggle is switched on before the audio manager exists, so the single "play Click"
    // expected below can only come from the click itself and not from this change.
    view->toggle->SetIsOn(true);
    core::Impls::UiReflectionManager manager({view});
    manager.Initialize();
    core::UiReflectionAudioManager audio(subscribers, manager);
    audio.Initialize();
    Click(*view->toggle);  // the group keeps it on
    // Shows that the value did not change, so a sound tied only to value changes would have stayed
    // silent here.
    EXPECT_TRUE(view->toggle->IsOn());
    EXPECT_EQ(recorder.played, (std::vector<std::string>{"play Click"}));
}

TEST_F(UiReflection, AViewAddedAfterTheAudioManagerStartedStillClicks) {
    core::Impls::UiReflectionManager manager({});
    manager.Initialize();
    core::UiReflectionAudioManager audio(subscribers, manager);
    audio.Initialize();
    // The view arrives when the audio manager is already running, so its subscriptions have to be
    // made in response to this call.
    manager.Reflect(*view);
    Click(*view->closeButton);
    EXPECT_EQ(recorder.played, (std::vector<std::string>{"play Click"}));
    audio.Dispose();  // later views are no longer heard
    auto& other = scene.CreateObject("Other").AddComponent<MenuView>();
    other.closeButton = &scene.CreateObject("b", &other.GetTransform()).AddComponent<engine::ui::Button>();
    manager.Reflect(other);
    Click(*other.closeButton);
    // The list was not cleared, so the one entry is the click made before Dispose; the click on
    // the other view added nothing.
    EXPECT_EQ(recorder.played.size(), 1u);
}

TEST_F(UiReflection, ClickSubscriptionsEndWithTheirWidgets) {
    core::Impls::UiReflectionManager manager({view});
    manager.Initialize();
    core::UiReflectionAudioManager audio(subscribers, manager);
    audio.Initialize();
    scene.DestroyImmediate(view->closeButton->GetGameObject());
    // The destroyed button must not stay in the view's table as a dangling pointer.
    view->closeButton = nullptr;
    Click(*view->doubleButton);
    // Two events are Click and Jingle from doubleButton, which still sounds after its sibling is
    // gone.
    EXPECT_EQ(recorder.played.size(), 2u);
}

TEST_F(UiReflection, TheInjectionReportsAMissingManagerOrAMissingView) {
    engine::scene::Scene s("s");
    auto& noManager = s.CreateObject("Lonely");
    // This component is never passed to a container, so it has no manager when its start runs.
    noManager.AddComponent<core::UiReflectionInjection>();
    s.RunStarts();
    EXPECT_EQ(errors, (std::vector<std::string>{"[Lonely] No IAudioPlayablesManager"}));

    errors.clear();
    di::Container container;
    container.BindInterfacesTo<core::Impls::UiReflectionManager>().AsSingle();
    container.Start();
    auto& noView = s.CreateObject("Plain");
    auto& injection = noView.AddComponent<core::UiReflectionInjection>();
    // Injection has to happen before RunStarts, because the check for a manager takes place during
    // the start.
    container.Inject(injection);
    auto& withView = s.CreateObject("Viewed");
    withView.AddComponent<MenuView>();
    auto& second = withView.AddComponent<core::UiReflectionInjection>();
    container.Inject(second);
    s.RunStarts();
    // "Lonely" does not report again although RunStarts is called a second time on its scene: its
    // start has already run.
    EXPECT_EQ(errors, (std::vector<std::string>{"[Plain] No IUiView in components"}));
    // Only the object "Viewed" has a view, so one entry reaches the manager; "Plain" adds nothing.
    EXPECT_EQ(container.Resolve<core::IUiReflectionManager>().ViewReflectedCollection().Count(), 1u);
}

TEST_F(UiReflection, ShowAndHideTagsOfAViewFollowItsObject) {
    // Has no tagged members, so every sound in this test comes from the attributes of the view
    // itself.
    struct TaggedView final : core::UiView, core::IReflectedView {
        std::vector<core::MemberInfo> ReflectedFields() const override { return {}; }
        core::Tags ViewAttributes() const override {
            return {std::make_shared<core::UiViewAudioEventAttribute>(core::EUiAction::Show, core::EAudioAction::Play,
                                                                     "Open", core::EEventType::OneShot),
                    std::make_shared<core::UiViewAudioEventAttribute>(core::EUiAction::Hide, core::EAudioAction::Play,
                                                                     "Close", core::EEventType::OneShot)};
        }
    };
    auto& tagged = scene.CreateObject("Tagged").AddComponent<TaggedView>();
    core::UiControllerAudioPlayableManager manager({&tagged});
    manager.Initialize();
    // Hiding comes first although the Open tag is listed first, so the expected order proves that
    // the events follow the calls and not the tag list.
    tagged.Hide();
    tagged.Show();
    EXPECT_EQ(recorder.played, (std::vector<std::string>{"play Close", "play Open"}));
    manager.Dispose();
    tagged.Hide();
    // Still the two earlier events: after Dispose, hiding the view no longer plays Close.
    EXPECT_EQ(recorder.played.size(), 2u);
}

}  // namespace
