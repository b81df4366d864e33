#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

// Kind of a board object. The ranges carry meaning: up to 100 are gems, up to
// 200 gems and lifeless objects.
enum class ObjectTypeEnum : std::int32_t {
    None = 99999,
    BlueGem = 1,
    GreenGem = 2,
    RedGem = 3,
    YellowGem = 4,
    NatureObject = 101,
    Event = 102,
    Player = 1000,
    Enemy = 1001,
    Friend = 1002,
};

// What a touch did to the chain (`BattleGemManager::Link`), and so what the
// battle UI shows. The values are the stored result codes.
enum class LinkResult : std::int32_t {
    Nothing = 0,
    NewWithPlayer = 1,  // a new chain of the player's piece alone
    NewWithObj = 2,     // a new chain of the piece and the object
    Increase = 3,       // the object appended
    Decrease = -1,      // the chain cut back to the object
    Cancel = -2,        // the chain given up: the piece was touched
    ShowInfo = -3,      // the object cannot start a chain; its information instead
};

enum class ObjectAttr : std::int32_t { fix = 0, UnChangeable = 1 };

enum class WeaknessEnum : std::int32_t { None = 0, Up = 1, Down = 2 };

enum class ActiveResult : std::int32_t {
    PlayerMove = 0,
    PlayerChangePos = 1,
    StopMove = 2,
    AttackMove = 3,
    AttackChangePos = 4,
    AttackStopMove = 5,
};

enum class LiveAnimStatus : std::int32_t {
    Idle = 0,
    Run = 1,
    Death = 2,
    Stun = 3,
    NormalAttack = 4,
    AttackBow = 5,
    AttackMagic = 6,
    BigAttack = 7,
    SkillBow = 8,
    SkillMagic = 9,
};

enum class CollectPowerColor : std::int32_t { None = 0, White = 1, Blue = 2, Red = 3, Yellow = 4, Green = 5 };

enum class EnemyLevel : std::int32_t { Normal = 0, Elite = 1, Boss = 2 };

// What the board does when the player's turn would offer no useful chain.
enum class BoardDeadEnd : std::int32_t { Reshuffle = 0, Crumble = 1 };

// A board cell, column first.
struct BattleIntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const BattleIntPair&) const = default;
};

template <>
struct eng::FieldCodec<BattleIntPair> {
    static void Read(FieldReader j, BattleIntPair& v, LoadContext& ctx, const std::string& f) {
        if (!j.IsArray() || j.Size() != 2 || !j[0].IsInteger() || !j[1].IsInteger())
            ctx.Fail(f, "expected [x, y] of whole numbers");
        v = {j[0].Number<std::int32_t>(), j[1].Number<std::int32_t>()};
    }
    static void Write(FieldWriter j, const BattleIntPair& v, LoadContext&) { j.SetNumbers(v.x, v.y); }
};

// The cells a monster or bomb threatens, around its own cell.
enum class AttackMapType : std::int32_t { Cross = 0, Cross45 = 1, Square = 2, EqualRange = 3, DownLine = 4 };

#define LIUYAN_ENUM_NAMES(E, ...)                                                     \
    template <>                                                                       \
    struct eng::EnumNames<E> {                                                        \
        static const std::vector<std::pair<E, const char*>>& List() {                 \
            static const std::vector<std::pair<E, const char*>> list = {__VA_ARGS__}; \
            return list;                                                              \
        }                                                                             \
    };

LIUYAN_ENUM_NAMES(ObjectTypeEnum, {ObjectTypeEnum::None, "None"}, {ObjectTypeEnum::BlueGem, "BlueGem"},
                  {ObjectTypeEnum::GreenGem, "GreenGem"}, {ObjectTypeEnum::RedGem, "RedGem"},
                  {ObjectTypeEnum::YellowGem, "YellowGem"}, {ObjectTypeEnum::NatureObject, "NatureObject"},
                  {ObjectTypeEnum::Event, "Event"}, {ObjectTypeEnum::Player, "Player"},
                  {ObjectTypeEnum::Enemy, "Enemy"}, {ObjectTypeEnum::Friend, "Friend"})
LIUYAN_ENUM_NAMES(ObjectAttr, {ObjectAttr::fix, "fix"}, {ObjectAttr::UnChangeable, "UnChangeable"})
LIUYAN_ENUM_NAMES(WeaknessEnum, {WeaknessEnum::None, "None"}, {WeaknessEnum::Up, "Up"}, {WeaknessEnum::Down, "Down"})
LIUYAN_ENUM_NAMES(ActiveResult, {ActiveResult::PlayerMove, "PlayerMove"},
                  {ActiveResult::PlayerChangePos, "PlayerChangePos"}, {ActiveResult::StopMove, "StopMove"},
                  {ActiveResult::AttackMove, "AttackMove"}, {ActiveResult::AttackChangePos, "AttackChangePos"},
                  {ActiveResult::AttackStopMove, "AttackStopMove"})
LIUYAN_ENUM_NAMES(LiveAnimStatus, {LiveAnimStatus::Idle, "Idle"}, {LiveAnimStatus::Run, "Run"},
                  {LiveAnimStatus::Death, "Death"}, {LiveAnimStatus::Stun, "Stun"},
                  {LiveAnimStatus::NormalAttack, "NormalAttack"}, {LiveAnimStatus::AttackBow, "AttackBow"},
                  {LiveAnimStatus::AttackMagic, "AttackMagic"}, {LiveAnimStatus::BigAttack, "BigAttack"},
                  {LiveAnimStatus::SkillBow, "SkillBow"}, {LiveAnimStatus::SkillMagic, "SkillMagic"})
LIUYAN_ENUM_NAMES(CollectPowerColor, {CollectPowerColor::None, "None"}, {CollectPowerColor::White, "White"},
                  {CollectPowerColor::Blue, "Blue"}, {CollectPowerColor::Red, "Red"},
                  {CollectPowerColor::Yellow, "Yellow"}, {CollectPowerColor::Green, "Green"})
LIUYAN_ENUM_NAMES(AttackMapType, {AttackMapType::Cross, "Cross"}, {AttackMapType::Cross45, "Cross45"},
                  {AttackMapType::Square, "Square"}, {AttackMapType::EqualRange, "EqualRange"},
                  {AttackMapType::DownLine, "DownLine"})
LIUYAN_ENUM_NAMES(EnemyLevel, {EnemyLevel::Normal, "Normal"}, {EnemyLevel::Elite, "Elite"}, {EnemyLevel::Boss, "Boss"})

#undef LIUYAN_ENUM_NAMES
