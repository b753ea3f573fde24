// The log console's lines and panel.
#include "game/debug/log_console.hpp"

#include <fmt/format.h>

#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace terrarch::debug {

namespace {
// Collects log messages into a bounded list and shows them as one text block in a panel. Append
// may run on any thread, so the list is guarded by a mutex, and an atomic flag tells LateUpdate
// that the text is out of date. The text itself is rebuilt in LateUpdate, at most once a frame
// however many lines arrived. The template builds the objects and hands the console its window and
// text.
constexpr int kConsoleCanvasOrder = 200;  // over the debug panel too
constexpr float kConsoleFont = 12;
}  // namespace

void LogConsole::SetShowWindow(bool isShow) {
    isShowWindow_ = isShow;
    // The flag is kept even when no window has been assigned.
    if (window) window->SetActive(isShow);
    changed_ = true;
}

std::vector<std::string> LogConsole::Lines() const {
    std::lock_guard lock(mutex_);
    // The copy is made while the lock is still held, so the caller gets a snapshot that later
    // messages do not alter.
    return {lines_.begin(), lines_.end()};
}

void LogConsole::Awake() {
    // an observer, not a sink: the console must not silence the other outputs
    observer_ = engine::app::Log::AddObserver(
        [this](engine::app::LogLevel level, std::string_view message) { Append(level, message); });
}

void LogConsole::Append(engine::app::LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    lines_.push_back(fmt::format("[{}] {}", engine::app::LogLevelName(level), message));
    // One line goes in and at most one comes out: the 41st push drops the oldest and leaves 40.
    if (lines_.size() > kCapacity) lines_.pop_front();
    changed_ = true;
}

void LogConsole::LateUpdate() {
    // The exchange comes last so that a hidden console does not use up the flag. It also clears
    // the flag before the lines are read: a message arriving during the copy sets it again and is
    // drawn next frame at the latest.
    if (!isShowWindow_ || !text || !changed_.exchange(false)) return;
    std::string all;
    {
        std::lock_guard lock(mutex_);
        for (const std::string& line : lines_) {
            if (!all.empty()) all += '\n';
            all += line;
        }
    }
    // Set after the lock is released, so threads that log do not wait for the text update.
    text->SetText(std::move(all));
}

void LogConsole::OnDestroy() {
    // The observer's callback holds a raw pointer to this console, so the connection must end
    // before the console does.
    observer_.Dispose();
}

engine::scene::Template LogConsoleTemplate() {
    return {"LogConsole", [](engine::scene::GameObject& root) {
                namespace eui = engine::ui;
                eui::RectTransform::Of(root);
                root.AddComponent<eui::Canvas>().SetSortingOrder(kConsoleCanvasOrder);
                LogConsole& console = root.AddComponent<LogConsole>();
                engine::scene::GameObject& window =
                    eui::CreateUiObject(root.GetScene(), "Window", &root.GetTransform());
                eui::RectTransform::Of(window).Place({0.5f, 0}, {0, 160}, {900, 300});
                window.AddComponent<eui::Image>().SetColor({0, 0, 0, 190});
                engine::scene::GameObject& lines =
                    eui::CreateUiObject(root.GetScene(), "Lines", &window.GetTransform());
                eui::RectTransform::Of(lines).Stretch(8);
                eui::Text& text = lines.AddComponent<eui::Text>();
                text.SetFontSize(kConsoleFont);
                text.SetColor(engine::render::colors::White);
                text.SetAlignment(eui::Text::Alignment::BottomLeft);
                console.window = &window;
                console.text = &text;
                // Matches the initial false of isShowWindow_. Only the child window is switched
                // off; the root with the console component stays active and goes on collecting
                // lines.
                window.SetActive(false);
            }};
}

}  // namespace terrarch::debug
