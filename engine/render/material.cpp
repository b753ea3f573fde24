// Materials and property ids.
#include "engine/render/material.hpp"

#include <algorithm>
#include <map>
#include <mutex>

namespace terrarch::engine::render {

namespace {

// Stores a material's properties as id and value pairs in one unsorted vector per value type,
// which Find and Put scan from the front. Ids come from PropertyToId, whose mutex guards the name
// table only.
template <typename T>
const T* Find(const std::vector<std::pair<int, T>>& table, int id) {
    auto it = std::find_if(table.begin(), table.end(), [id](const auto& e) { return e.first == id; });
    return it == table.end() ? nullptr : &it->second;
}

// Overwrites an existing entry, so an id occurs at most once per table. Adding one may reallocate
// and invalidate pointers from Find.
template <typename T>
void Put(std::vector<std::pair<int, T>>& table, int id, T value) {
    auto it = std::find_if(table.begin(), table.end(), [id](const auto& e) { return e.first == id; });
    if (it == table.end()) {
        table.emplace_back(id, std::move(value));
    } else {
        it->second = std::move(value);
    }
}

}  // namespace

int Material::PropertyToId(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, int, std::less<>> ids;
    std::lock_guard lock(mutex);
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    // Names are never removed, so the size plus 1 is unused: the first name gets 1, the next 2.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

bool Material::HasProperty(int id) const {
    // Tests for an entry, not its value: a float set to 0 or a null texture still counts.
    return Find(floats_, id) || Find(colors_, id) || Find(textures_, id);
}

float Material::GetFloat(int id) const {
    const float* v = Find(floats_, id);
    return v ? *v : 0.0f;
}

void Material::SetFloat(int id, float value) {
    Put(floats_, id, value);
}

Color Material::GetColor(int id) const {
    const Color* v = Find(colors_, id);
    return v ? *v : colors::Transparent;
}

void Material::SetColor(int id, Color value) {
    Put(colors_, id, value);
}

std::shared_ptr<const Texture> Material::GetTexture(int id) const {
    const auto* v = Find(textures_, id);
    // Null also comes back when a null texture was stored.
    return v ? *v : nullptr;
}

void Material::SetTexture(int id, std::shared_ptr<const Texture> texture) {
    Put(textures_, id, std::move(texture));
}

}  // namespace terrarch::engine::render
