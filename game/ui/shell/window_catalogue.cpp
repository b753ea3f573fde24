// Looking windows up in the catalogue.
#include "game/ui/shell/window_catalogue.hpp"

namespace terrarch::ui::framework {

std::optional<WindowCatalogueEntry> FindWindowByName(std::string_view scene, std::string_view name) {
    for (const WindowCatalogueEntry& e : kWindowCatalogue)
        if (e.scene == scene && e.name == name) return e;
    return std::nullopt;
}

}  // namespace terrarch::ui::framework
