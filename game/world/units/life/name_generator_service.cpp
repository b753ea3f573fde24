// Generated names.
#include "game/world/units/life/name_generator_service_impl.hpp"

#include <vector>

#include "game/ecs/core/providers.hpp"

namespace terrarch::world::units::Impls {

namespace {
/// A random syllable of the list; the table's start-up check refuses a style whose syllable counts need
/// a list it leaves empty, so `at` fails only for a table that skipped that check.
const std::string& Pick(const std::vector<std::string>& list, const ecs::core::IRandomProvider& random) {
    return list.at(static_cast<std::size_t>(random.Range(static_cast<std::int32_t>(list.size()))));
}
}  // namespace

std::string NameGeneratorService::GetName(data::ENameConfig type) {
    const data::NameGeneratorSettingsVo& settings = _nameGeneratorSettingsDatabase.GetSettings(type);
    const std::int32_t count = _randomProvider.Range(settings.minimumSyls, settings.maximumSyls);
    if (count <= 0) return {};
    _stringBuilder.clear();
    _stringBuilder += Pick(settings.prefixes, _randomProvider);
    // names are ASCII syllables; a multi-byte first letter is left as it is
    if (!_stringBuilder.empty() && _stringBuilder[0] >= 'a' && _stringBuilder[0] <= 'z')
        _stringBuilder[0] = static_cast<char>(_stringBuilder[0] - 'a' + 'A');
    if (count != 1) {
        for (std::int32_t i = 0; i < count - 2; ++i)
            _stringBuilder += Pick(settings.bodies, _randomProvider);
        _stringBuilder += Pick(settings.suffixes, _randomProvider);
    }
    return _stringBuilder;
}

}  // namespace terrarch::world::units::Impls
