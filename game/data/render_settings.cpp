// Named rendering materials.
#include "game/data/render_settings.hpp"

namespace terrarch::data::Impls {

// Finds a rendering material by scanning the rows in order; the returned reference points into
// data_ and lives as long as the database.
const MaterialId& MaterialDatabase::Get(std::string_view name) const {
    for (const auto& row : data_.materials)
        if (row.name == name) return row.material;
    throw std::runtime_error(fmt::format("[MaterialDatabase] No material with name {}", name));
}

}  // namespace terrarch::data::Impls
