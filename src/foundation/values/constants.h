/*
 * Holds shared constants in two groups, one as static members of an empty struct, the other at
 * namespace scope. Nothing here keeps changing state. The strings are views of literals, so they
 * stay valid for the whole run and can be copied freely.
 */
#pragma once

#include <string_view>
#include <typeinfo>

// Idle, Walk and Run have matching parameter names in Const; Collect and Drop have none there.
enum class AnimState { Idle, Walk, Run, Collect, Drop };

/// The tools library's shared names. An instance holds nothing, so all are equal.
struct Const {
    // As an absolute tolerance it suits small values: from 1024 up, neighbouring floats lie at
    // least 0.00012 apart, so there it accepts equal values alone.
    static constexpr float Approx = 0.0001f;  ///< A tolerance for comparing floats.

    // Animator parameters, which the engine knows by name.
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view WALK = "walk";
    static constexpr std::string_view RUN = "run";
    static constexpr std::string_view CARRYING_IDLE = "carrying_idle";
    static constexpr std::string_view CARRYING_WALK = "carrying_walk";
    static constexpr std::string_view CARRYING_RUN = "carrying_run";
    static constexpr std::string_view WORKING = "working";

    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view DANCE = "dance";
    static constexpr std::string_view DEFEAT = "defeat";
    static constexpr std::string_view EAT = "eat";
    static constexpr std::string_view FAIL = "fail";
    static constexpr std::string_view FALL = "fall";
    static constexpr std::string_view GRAB = "grab";
    static constexpr std::string_view INFLATE = "inflate";
    static constexpr std::string_view LASER = "laser";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view MAX_SPEED = "max_speed";
    static constexpr std::string_view RECOVERY = "recovery";
    static constexpr std::string_view RELEASE = "release";
    static constexpr std::string_view RUN_FAST = "run_fast";
    static constexpr std::string_view RUN_SLOW = "run_slow";
    static constexpr std::string_view SPEED = "speed";
    static constexpr std::string_view SUCCESS = "success";
    static constexpr std::string_view TARGET = "target";
    static constexpr std::string_view TIE = "tie";
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view VICTORY = "victory";
    static constexpr std::string_view WIN = "win";

    static constexpr std::string_view OBJECTS = "Objects";
    static constexpr std::string_view OBSTACLES = "Obstacles";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view WRAPPER = "Wrapper";
    // The text is world1, so the constant's name does not show what a lookup would have to match.
    static constexpr std::string_view WORLD = "world1";

    // Preference keys of hints that are shown only once.
    static constexpr std::string_view INVENTORY_RETURN = "inventory_return";
    static constexpr std::string_view TIRE_UPGRADE_LEARNED = "tire_upgrade_learned";

    bool operator==(const Const&) const = default;
    // Hashes the type, which agrees with the equality above: equal instances give equal hashes.
    // The standard lets the number differ between runs, so it must not be stored.
    std::size_t GetHashCode() const { return typeid(Const).hash_code(); }
    constexpr std::string_view ToString() const { return "Const { }"; }
};

/// The core library's.
namespace CoreConstant {

inline constexpr int EXECUTION_ORDER_GAME_CONFIGURETION_MANAGER = -100000;

// Where its assets are authored.
inline constexpr std::string_view RootDirectory = "Assets/CoreContent";
// Spells out RootDirectory's text instead of being built from it, so moving the root means editing
// three strings.
inline constexpr std::string_view DirectoryForGameConfiguretionAsset =
    "Assets/CoreContent/GameConfiguretionAssets";
inline constexpr std::string_view DirectoryForSceneContainerAsset = "Assets/CoreContent/SceneContainerAsset";

}  // namespace CoreConstant
