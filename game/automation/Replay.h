#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// The hero's records for a measured battle: hit points and equipment worn.
struct HeroRecord {
    std::int32_t HPMax = 3;
    std::int32_t HP = 3;
    std::int32_t Attack = 0;
    std::string Weapon;
    std::string Shield;

    // Fields are optional; a wrong type or an unknown equipment key is an error.
    static bool FromJson(const nlohmann::json& j, HeroRecord& out, std::string& error);
    static bool Load(const std::filesystem::path& file, HeroRecord& out, std::string& error);
    nlohmann::json ToJson() const;
    // Puts the records into the game state, as the save files would.
    void Apply() const;
};

enum class TouchKind { Down, Move, Up };

// One pointer event of the first finger, on the reference canvas, fed before
// the frame of that number (frame 0 is the first after the scene load).
struct TouchEvent {
    long long frame = 0;
    TouchKind kind = TouchKind::Down;
    eng::Vec2 at;
};

// A battle as played: enough to play it again to the same end, and the board
// hash after every round to show where a replay parts from it.
struct Replay {
    static constexpr int kVersion = 1;
    // Bounds of what a replay may ask for: a day of frames at the highest
    // rate, and points far off the 1080 x 1920 reference screen.
    static constexpr long long kMaxFrames = 86400LL * 1000;
    static constexpr double kMaxCoordinate = 100000;
    std::string stage;
    std::uint64_t seed = 0;
    HeroRecord hero;
    double frameTime = 1.0 / 60.0;
    std::vector<TouchEvent> touches;
    // One per round, taken when the hero's turn begins; the last after the result.
    std::vector<std::string> hashes;
    std::string outcome;  // "win", "loss" or "stuck"
    long long frames = 0;

    nlohmann::json ToJson() const;
    static bool FromJson(const nlohmann::json& j, Replay& out, std::string& error);
    bool Save(const std::filesystem::path& file, std::string& error) const;
    static bool Load(const std::filesystem::path& file, Replay& out, std::string& error);
};
