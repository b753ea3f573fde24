// Data checker rules of the particle, projectile, name, item icon and status-effect tables.
#include <algorithm>

#include "game/data/data_check_rules.hpp"
#include "game/data/effect_variables_database.hpp"
#include "game/data/effect_variables_records.hpp"
#include "game/data/name_and_icons.hpp"
#include "game/data/particles.hpp"

namespace terrarch::data::check {

namespace {

// Particle types drawn by the map's pixel overlays rather than by pooled views.
constexpr EParticleEffectType kOverlayParticles[] = {
    EParticleEffectType::Fire, EParticleEffectType::TileChange, EParticleEffectType::Burnt};
// Particle types played as drops; each drop strategy reads its row when it starts.
constexpr EParticleEffectType kDropParticles[] = {
    EParticleEffectType::Rain,     EParticleEffectType::PlantSeeds, EParticleEffectType::Snow,
    EParticleEffectType::FlyFire,  EParticleEffectType::Grenade,    EParticleEffectType::NapalmBomb,
    EParticleEffectType::MegaBomb, EParticleEffectType::FlyLava,    EParticleEffectType::FlyAcid,
    EParticleEffectType::BlackHole};

void CheckLifetimes(FaultSink& f, const std::string& where, float minLifetime, float maxLifetime) {
    if (!(minLifetime > 0) || maxLifetime < minLifetime)
        f.At(where, "lifetimes must satisfy 0 < minLifetime <= maxLifetime");
}

// Each of the five tables may be null and is checked on its own, with its own sink, so the order
// of the blocks affects nothing but the order of the faults.
void CheckParticles(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.particles) {
        FaultSink f(out, Impls::ParticleDatabase::kTable);
        const auto& rows = s.particles->ParticleList();
        const auto key = [](const auto& r) { return r.type; };
        CheckEachMemberOnce<EParticleEffectType>(
            f, "particleList", rows, key, {kOverlayParticles[0], kOverlayParticles[1], kOverlayParticles[2]});
        for (std::size_t i = 0; i < rows.size(); ++i)
            CheckId(f, Row("particleList", i, rows[i].type), rows[i].particle);
    }
    if (s.particleSystem) {
        FaultSink f(out, Impls::ParticleSystemDatabase::kTable);
        CheckId(f, "pixelBlink", s.particleSystem->PixelBlink());
        CheckId(f, "pixelFire", s.particleSystem->PixelFire());
        CheckId(f, "pixelBurnt", s.particleSystem->PixelBurnt());
    }
    if (s.ballisticParticleSettings) {
        FaultSink f(out, Impls::BallisticParticleSettingsDatabase::kTable);
        const auto& rows = s.ballisticParticleSettings->GetData().settings;
        CheckNoDuplicateKeys(f, "settings", rows, [](const auto& r) { return r.particleType; });
        // BallisticLava is the one type that must have a row. Rows for other types are optional,
        // but their values are checked below all the same.
        if (std::none_of(rows.begin(), rows.end(),
                         [](const auto& r) { return r.particleType == EParticleEffectType::BallisticLava; }))
            f.At("settings", "has no row for BallisticLava");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string where = Row("settings", i, rows[i].particleType);
            // Negated for the same reason as in CheckLifetimes: a radius that is not a number
            // fails too.
            if (!(rows[i].radius > 0)) f.At(where, "radius must be greater than 0");
            CheckLifetimes(f, where, rows[i].minLifetime, rows[i].maxLifetime);
        }
    }
    if (s.dropParticlesSettings) {
        FaultSink f(out, Impls::DropParticlesSettingsDatabase::kTable);
        const auto& rows = s.dropParticlesSettings->GetData().settings;
        CheckNoDuplicateKeys(f, "settings", rows, [](const auto& r) { return r.type; });
        // Searches from the list of required types, so it finds rows that are absent. Rows of
        // types outside the list are not reported, and their lifetimes and speed are still
        // checked.
        for (EParticleEffectType t : kDropParticles)
            if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.type == t; }))
                f.At("settings", "has no row for the drop particle {}", EnumName(t));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string where = Row("settings", i, rows[i].type);
            CheckLifetimes(f, where, rows[i].minLifetime, rows[i].maxLifetime);
            if (!(rows[i].speed > 0)) f.At(where, "speed must be greater than 0");
        }
    }
    if (s.projectiles) {
        FaultSink f(out, Impls::ProjectileDatabase::kTable);
        const auto& rows = s.projectiles->ProjectileSystems();
        const auto key = [](const auto& r) { return r.type; };
        CheckEachMemberOnce<EProjectileType>(f, "projectileSystems", rows, key);
        for (std::size_t i = 0; i < rows.size(); ++i)
            CheckId(f, Row("projectileSystems", i, rows[i].type), rows[i].prefab);
    }
}

/// Parses `text` as R, as the effect's implementation will, and reports what fails.
template <typename R>
void CheckVariables(FaultSink& f, const std::string& where, const std::string& text) {
    // Empty text gets its own message and returns before the parser, so it does not lead to a
    // second fault about the same row.
    if (text.empty()) {
        f.At(where, "has no variables; its effect reads them when the game starts");
        return;
    }
    ParseVariables<R>(f, where, text);
}

void CheckEffects(const Impls::EffectVariablesDatabase& db, FaultSink& f) {
    const auto& rows = db.GetData().effectVariables;
    const auto key = [](const auto& r) { return r.type; };
    CheckEachMemberOnce<EEffectType>(f, "effectVariables", rows, key, {EEffectType::None});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("effectVariables", i, r.type);
        // Picks the record type that belongs to the effect, so a new effect with variables needs a
        // case here. Leaving the switch with `break` leads to the flag test below it; `continue`
        // goes straight to the next row.
        switch (r.type) {
            case EEffectType::None:
                f.At(where, "None is no effect");
                break;
            case EEffectType::Hunger:
                CheckVariables<HungerVariables>(f, where, r.variables);
                break;
            case EEffectType::Plague:
                CheckVariables<PlagueVariables>(f, where, r.variables);
                break;
            case EEffectType::Burning:
                CheckVariables<BurningVariables>(f, where, r.variables);
                break;
            case EEffectType::LavaBurning:
                CheckVariables<LavaBurningVariables>(f, where, r.variables);
                break;
            case EEffectType::Blessing:
                CheckVariables<BlessingVariables>(f, where, r.variables);
                break;
            case EEffectType::Cursing:
                CheckVariables<CursingVariables>(f, where, r.variables);
                break;
            case EEffectType::Accelerating:
                CheckVariables<AcceleratingEffectVariable>(f, where, r.variables);
                break;
            case EEffectType::Decelerating:
                CheckVariables<DeceleratingEffectVariable>(f, where, r.variables);
                break;
            // Both settlement effects read the same record.
            case EEffectType::ExpandSettlement3:
            case EEffectType::ExpandSettlement4:
                CheckVariables<ExpandSettlementVariables>(f, where, r.variables);
                break;
            case EEffectType::LavaImmune:
            case EEffectType::FireImmune:
            case EEffectType::Madness:
            case EEffectType::AcidImmune:
                // no implementation runs for these, so they must be marks only
                if (!r.isFlag) f.At(where, "has no implementation and must be a flag");
                // Skips the test after the switch, which demands the opposite. With `break`, a
                // correctly flagged FireImmune row would be reported for being a flag.
                continue;
        }
        // None is left out because its row has already been reported in the switch.
        if (r.isFlag && r.type != EEffectType::None)
            f.At(where, "has an implementation and must not be a flag");
    }
}

}  // namespace

void CheckNames(const Impls::NameGeneratorSettingsDatabase& db, FaultSink& f) {
    const auto& rows = db.GetData().configs;
    const auto key = [](const auto& r) { return r.type; };
    CheckEachMemberOnce<ENameConfig>(f, "configs", rows, key);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("configs", i, r.type);
        // Languages are numbered from 0, so kLanguageCount itself is already out of range.
        if (r.language < 0 || r.language >= kLanguageCount)
            f.At(where, "language {} is not a language", r.language);
        // Equal counts are allowed and give names of a fixed length. The row is examined further
        // even when this fails.
        if (r.minimumSyls < 0 || r.maximumSyls < r.minimumSyls)
            f.At(where, "syllable counts must satisfy 0 <= minimumSyls <= maximumSyls");
        // a name of n syllables takes a prefix, n - 2 bodies and a suffix; the count is drawn from
        // [minimumSyls, maximumSyls), or is minimumSyls when the two are equal
        const std::int32_t longest = r.maximumSyls > r.minimumSyls ? r.maximumSyls - 1 : r.minimumSyls;
        // With counts 2 and 4 a name has 2 or 3 syllables, so `longest` is 3 and all three lists
        // must be filled. With 2 and 3 it is 2, and bodies may be empty. With 3 and 3 it is 3, so
        // bodies are needed again.
        if (longest >= 1 && r.prefixes.empty()) f.At(where, "has no prefixes");
        if (longest >= 2 && r.suffixes.empty()) f.At(where, "has no suffixes");
        if (longest >= 3 && r.bodies.empty()) f.At(where, "has no bodies");
        // Reports a list once however many empty syllables it holds. The message does not say
        // which list it was, and two bad lists give two equal faults.
        for (const auto* list : {&r.prefixes, &r.bodies, &r.suffixes})
            if (std::any_of(list->begin(), list->end(), [](const auto& t) { return t.empty(); }))
                f.At(where, "holds an empty syllable");
    }
}

// Covers the tables that belong to no larger group. Each one is skipped when null, since
// CheckNames and CheckEffects take references and cannot test for that themselves.
void CheckEffectsAndMore(const StaticDatabases& s, std::vector<DataFault>& out) {
    CheckParticles(s, out);
    if (s.nameGeneratorSettings) {
        FaultSink f(out, Impls::NameGeneratorSettingsDatabase::kTable);
        CheckNames(*s.nameGeneratorSettings, f);
    }
    if (s.itemIcons) {
        FaultSink f(out, Impls::ItemIconsDatabase::kTable);
        CheckId(f, "itemView", s.itemIcons->ItemView());
        const auto& rows = s.itemIcons->GetData().icons;
        const auto key = [](const auto& r) { return r.itemType; };
        CheckEachMemberOnce<EItemType>(f, "icons", rows, key, {EItemType::None});
        // Icons go through CheckSprite, so besides the form of the id the sprite must exist in the
        // shipped sheets. The particle and projectile ids above are passed to CheckId alone.
        for (std::size_t i = 0; i < rows.size(); ++i)
            CheckSprite(f, Row("icons", i, rows[i].itemType), rows[i].sprite);
    }
    if (s.effectVariables) {
        FaultSink f(out, Impls::EffectVariablesDatabase::kTable);
        CheckEffects(*s.effectVariables, f);
    }
}

}  // namespace terrarch::data::check
