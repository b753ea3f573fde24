// The element mapper: the active window's elements by name.
#include "game/ui/framework/ui_mapper.hpp"

#include <stdexcept>

#include "engine/di/signal_bus.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {

// Resolves "Window.Element" paths against the elements of one layer's active window. Each
// SignalActiveWindow replaces the stored WindowData, and a lookup parses its path, compares the
// window name, then searches that map by element name. Initialize has to run before lookups can
// find anything, since the map is filled only by its subscription. The map holds plain pointers
// and does not own the elements.
Path::Path(const std::string& path) {
    std::vector<std::string> pieces;
    std::string piece;
    // The added dot closes the last piece, which would otherwise never be stored. "Shop..Buy"
    // yields "Shop" and "Buy"; "Shop" alone yields one piece and throws below.
    for (char c : path + '.') {
        if (c != '.') {
            piece += c;
        } else if (!piece.empty()) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (pieces.size() != 2) throw std::invalid_argument("[Path] Path to element not correct: " + path);
    Window = pieces[0];
    Element = pieces[1];
}

WindowData::WindowData(std::string name, const std::vector<core::IUiElement*>& elements) : name_(std::move(name)) {
    for (core::IUiElement* element : elements) {
        ElementData data(*element);
        // Find scans only the elements added so far, so the second holder of a name is the one
        // that throws.
        if (Find(data.Name) != nullptr)
            throw std::invalid_argument("[WindowData] Two elements named \"" + data.Name + "\" on window \"" +
                                        name_ + "\"");
        elements_.push_back(std::move(data));
    }
}

const ElementData* WindowData::Find(const std::string& name) const {
    for (const ElementData& data : elements_)
        if (data.Name == name) return &data;
    return nullptr;
}

core::IUiElement& WindowData::GetElement(const std::string& name) const {
    const ElementData* data = Find(name);
    if (data == nullptr)
        throw std::out_of_range("[WindowData] No element \"" + name + "\" on window \"" + name_ + "\"");
    return *data->Element;
}

UiMapperManager::UiMapperManager(engine::di::SignalBus& signalBus, EWindowLayer windowLayer)
    : signalBus_(&signalBus), windowLayer_(windowLayer) {}

void UiMapperManager::Initialize() {
    disposables_.Add(signalBus_->SubscribeId<SignalActiveWindow>(windowLayer_, [this](const SignalActiveWindow& s) {
        // A signal without a window keeps the current map.
        if (s.Window == nullptr) return;
        // a map that fails leaves none rather than the previous window's
        windowData_.reset();
        windowData_.emplace(s.Window->Name(), s.Window->GetUiElements());
    }));
}

core::IUiElement* UiMapperManager::FindElement(const std::string& path) const {
    const Path parsed(path);
    // Parsing comes first, so a malformed path throws even while no window is active.
    if (!windowData_ || windowData_->Name() != parsed.Window) return nullptr;
    return &windowData_->GetElement(parsed.Element);
}

core::IUiElement& UiMapperManager::Require(const std::string& path) const {
    core::IUiElement* element = FindElement(path);
    // Null here means the window is not the active one; a missing element has already thrown
    // inside GetElement.
    if (element == nullptr) throw std::out_of_range("[UiMapperManager] No element at " + path);
    return *element;
}

}  // namespace terrarch::ui::framework
