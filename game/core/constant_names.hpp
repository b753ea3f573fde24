// Names the game shares as constants: advertisement places, animation states, sounds, materials, shader
// properties and windows.
#pragma once

#include <array>
#include <string_view>

namespace terrarch::core {

/// A place in the game that shows a rewarded advertisement.
struct AdPlace {
    // A view, not a copy. The four constants below point at string literals, which live as long as
    // the program; a place built from a temporary std::string would be left pointing at freed
    // text.
    std::string_view Value;

    // Only declared here, because AdPlace is still incomplete inside its own body and a constexpr
    // member of that type cannot be initialized yet. The values follow after the closing brace,
    // and a new place needs both lines.
    static const AdPlace UnlockTool;
    static const AdPlace SandboxSaveSlot;
    static const AdPlace ClassicSaveSlot;
    static const AdPlace RestoreEnergy;

    // Compares the characters and not the addresses, so an AdPlace built elsewhere from the text
    // "UnlockTool" equals AdPlace::UnlockTool. A bare string_view does not convert to AdPlace
    // implicitly, so comparing the two does not compile.
    friend constexpr bool operator==(const AdPlace&, const AdPlace&) = default;
};
// `inline` lets every source file that includes this header share one definition instead of
// clashing at link time, and `constexpr` makes the value usable at compile time although the
// declaration in the class says only `const`.
inline constexpr AdPlace AdPlace::UnlockTool{"UnlockTool"};
inline constexpr AdPlace AdPlace::SandboxSaveSlot{"SandboxSaveSlot"};
inline constexpr AdPlace AdPlace::ClassicSaveSlot{"ClassicSaveSlot"};
inline constexpr AdPlace AdPlace::RestoreEnergy{"RestoreEnergy"};

/// State names of the tween animators of entity views; an entity's current one is its current animation.
struct AnimationKeys {
    // The text is the key, and string_view compares it whole and with case: "PlantAppear" and
    // "Appear" are different states, as are "Death" and "DeathIdle".
    static constexpr std::string_view PLANT_APPEAR = "PlantAppear";
    static constexpr std::string_view PLANT_INTERACT = "PlantInteract";
    static constexpr std::string_view DESTROY_ANIMATION = "DestroyAnimation";
    static constexpr std::string_view APPEAR = "Appear";
    static constexpr std::string_view SWIMMING = "Swimming";
    static constexpr std::string_view INTERACTING = "Interacting";
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view MOVING = "Moving";
    static constexpr std::string_view DEATH = "Death";
    static constexpr std::string_view DEATH_IDLE = "DeathIdle";
    static constexpr std::string_view ATTACK = "Attack";
    static constexpr std::string_view SKILL_USING = "SkillUsing";
};

/// Sound names: the keys of the audio packs and the names of sound requests.
struct AudioPack {
    // A new sound needs its constant here, an entry in kAll and a higher array size. A 28th entry
    // with the size left at 27 does not compile, but a constant left out of kAll goes unnoticed,
    // and a size raised without an entry leaves an empty name at the end. AudioEvent's factories
    // take these views directly, while IWorldAudioEngine::Play takes a std::string, which has to
    // be built from the view explicitly.
    static constexpr std::string_view EARTHQUAKE = "Earthquake";
    static constexpr std::string_view LAVA = "Lava";
    static constexpr std::string_view BUSH_SPAWN = "BushSpawn";
    static constexpr std::string_view TREE_SPAWN = "TreeSpawn";
    static constexpr std::string_view LIGHTNING = "Lightning";
    static constexpr std::string_view VOLCANO = "Volcano";
    static constexpr std::string_view CLICK = "Click";
    static constexpr std::string_view HEAT = "Heat";
    static constexpr std::string_view FREEZING = "Freezing";
    static constexpr std::string_view LASER_RAY = "LaserRay";
    static constexpr std::string_view RAIN = "Rain";
    static constexpr std::string_view NAPALM_EXPLOSION = "NapalmExplosion";
    static constexpr std::string_view GRENADE_EXPLOSION = "GrenadeExplosion";
    static constexpr std::string_view BOMB_EXPLOSION = "BombExplosion";
    static constexpr std::string_view METEORITE_EXPLOSION = "MeteoriteExplosion";
    static constexpr std::string_view BLACK_HOLE_EXPLOSION = "BlackHoleExplosion";
    static constexpr std::string_view METEORITE_FLY = "MeteoriteFly";
    static constexpr std::string_view BUILDING_CONSTRUCTION = "BuildingConstruction";
    static constexpr std::string_view DAILY_ENERGY_BURST = "DailyEnergyBurst";
    static constexpr std::string_view SLOT_MACHINE_ACTIVATION_ROLLING = "SlotMachineActivationRolling";
    static constexpr std::string_view SLOT_MACHINE_ROLLING = "SlotMachineRolling";
    static constexpr std::string_view SLOT_MACHINE_STOP = "SlotMachineStop";
    static constexpr std::string_view SLOT_MACHINE_WIN_RANDOM = "SlotMachineWinRandom";
    // The digit belongs to the text with no separator, so a name put together at run time must
    // come out as "SlotMachineWinAll1", not with an underscore.
    static constexpr std::string_view SLOT_MACHINE_WIN_ALL_1 = "SlotMachineWinAll1";
    static constexpr std::string_view SLOT_MACHINE_WIN_ALL_2 = "SlotMachineWinAll2";
    static constexpr std::string_view SLOT_MACHINE_WIN_ALL_3 = "SlotMachineWinAll3";
    static constexpr std::string_view SLOT_MACHINE_WIN_JACKPOT = "SlotMachineWinJackpot";
    /// Every name above: the sound table needs a pack for each.
    static constexpr std::array<std::string_view, 27> kAll{
        EARTHQUAKE, LAVA, BUSH_SPAWN, TREE_SPAWN, LIGHTNING, VOLCANO, CLICK, HEAT, FREEZING, LASER_RAY, RAIN,
        NAPALM_EXPLOSION, GRENADE_EXPLOSION, BOMB_EXPLOSION, METEORITE_EXPLOSION, BLACK_HOLE_EXPLOSION,
        METEORITE_FLY, BUILDING_CONSTRUCTION, DAILY_ENERGY_BURST, SLOT_MACHINE_ACTIVATION_ROLLING,
        SLOT_MACHINE_ROLLING, SLOT_MACHINE_STOP, SLOT_MACHINE_WIN_RANDOM, SLOT_MACHINE_WIN_ALL_1,
        SLOT_MACHINE_WIN_ALL_2, SLOT_MACHINE_WIN_ALL_3, SLOT_MACHINE_WIN_JACKPOT};
};

struct MaterialNames {
    static constexpr std::string_view BURNING = "Burning";
};

/// The numeric ids of the shader properties "_MainTex" and "_Color".
struct ShaderPropertyNames {
    // Declared without a value, unlike the string constants around it, so code including this
    // header cannot use either id as a case label or template argument.
    static const int MainTex;
    static const int Color;
};

/// The names under which windows are opened.
struct WindowNames {
    static constexpr std::string_view BUY_TECHNOLOGY = "BuyTechnology";
    static constexpr std::string_view RATE_US = "RateUs";
    // The Windows graphics headers define a macro called ERROR; if one is included before this
    // header, the macro replaces the identifier and this line no longer compiles.
    static constexpr std::string_view ERROR = "Error";
    static constexpr std::string_view REQUIRED_INTERNET = "RequiredInternet";
    static constexpr std::string_view UNLOCK_TOOL_BY_ADS = "UnlockToolByAds";
    // The text has a small t in "technology", and a lookup that compares characters needs it
    // exactly so.
    static constexpr std::string_view UNLOCK_TOOL_BY_TECHNOLOGY = "UnlockToolBytechnology";
    static constexpr std::string_view UNLOCK_TOOL_BY_MANA = "UnlockToolByMana";
    static constexpr std::string_view CONFIRMATION = "Confirmation";
    static constexpr std::string_view WAITING = "Waiting";
    static constexpr std::string_view LOADING = "Loading";
    static constexpr std::string_view GAME_HUD = "GameHud";
    static constexpr std::string_view MAIN_MENU = "MainMenu";
    static constexpr std::string_view SETTING = "Setting";
    // Code uses the identifier, while the window is known by the text "CreateWorld"; renaming the
    // one leaves the other untouched.
    static constexpr std::string_view CREATE_WOLD = "CreateWorld";
    static constexpr std::string_view SELECT_WORLD = "SelectWorld";
    static constexpr std::string_view SAVE_LOAD_WORLD = "SaveLoadWorld";
    static constexpr std::string_view SETTLEMENT_INFORMATION = "SettlementInformation";
    static constexpr std::string_view TUTORIAL = "Tutorial";
    static constexpr std::string_view TEXT_TUTORIAL = "TextTutorial";
    static constexpr std::string_view TUTORIAL_BACKGROUND = "TutorialBackground";
    static constexpr std::string_view TECHNOLOGIES = "Technologies";
    static constexpr std::string_view SLOT_MACHINE = "SlotMachine";
    static constexpr std::string_view INVITE_TO_DISCORD = "InviteToDiscord";
    static constexpr std::string_view UNLOCK_WORLD_SLOT_BY_ADS = "UnlockWorldSlotByAds";
    static constexpr std::string_view BONUS = "Bonus";
    // Here "bar" is lower case within the text, so the key cannot be derived from the identifier
    // by capitalizing each word.
    static constexpr std::string_view QUEST_BAR_REWARD = "QuestbarReward";
    static constexpr std::string_view UPGRADE_ERA = "UpgradeEra";
    // Same text as AdPlace::RestoreEnergy, but a separate constant of another type: changing one
    // does not change the other.
    static constexpr std::string_view RESTORE_ENERGY = "RestoreEnergy";
    static constexpr std::string_view TIME_IS_NOT_OVER = "TimeIsNotOver";
    static constexpr std::string_view BET_MULTIPLIERS_ENABLED = "BetMultipliersEnabled";
    // The identifier runs AUTOSPIN together, while the text has a capital S in "AutoSpin".
    static constexpr std::string_view AUTOSPIN_ENABLED = "AutoSpinEnabled";
    static constexpr std::string_view MANA_REWARD = "ManaReward";
    static constexpr std::string_view UNIT_INFORMATION = "UnitInformation";
};

}  // namespace terrarch::core
