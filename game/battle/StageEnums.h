/*
 * Defines how a stage collects power and how its enemy waves start, end and progress, and gives
 * each enum a table of names through a specialisation of eng::EnumNames. Nothing ties a table to
 * its enum at compile time, so a new enumerator needs its own entry there as well.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

enum class ColletPowerType : std::int32_t { None = 0, SinglePower = 1, MultPower = 2 };
// What starts a wave.
enum class EnemyContentType : std::int32_t { AfterRound = 0, AfterAllKill = 1 };
// What ends a wave.
enum class EnemyContentOverType : std::int32_t { AfterRound = 0, AfterBorn = 1, AfterAllKill = 2 };
// The numbers are explicit, so reordering the enumerators does not change their values.
enum class EnemyContentStatus : std::int32_t { Wait = 0, Active = 1, Finish = 2 };

template <>
struct eng::EnumNames<ColletPowerType> {
    static const std::vector<std::pair<ColletPowerType, const char*>>& List() {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid.
        static const std::vector<std::pair<ColletPowerType, const char*>> list = {
            {ColletPowerType::None, "None"},
            {ColletPowerType::SinglePower, "SinglePower"},
            {ColletPowerType::MultPower, "MultPower"},
        };
        return list;
    }
};

template <>
struct eng::EnumNames<EnemyContentType> {
    static const std::vector<std::pair<EnemyContentType, const char*>>& List() {
        static const std::vector<std::pair<EnemyContentType, const char*>> list = {
            {EnemyContentType::AfterRound, "AfterRound"},
            {EnemyContentType::AfterAllKill, "AfterAllKill"},
        };
        return list;
    }
};

template <>
struct eng::EnumNames<EnemyContentOverType> {
    static const std::vector<std::pair<EnemyContentOverType, const char*>>& List() {
        // Shares names with EnemyContentType but not all numbers: AfterAllKill is 2 here and 1
        // there, so never cast between the two.
        static const std::vector<std::pair<EnemyContentOverType, const char*>> list = {
            {EnemyContentOverType::AfterRound, "AfterRound"},
            {EnemyContentOverType::AfterBorn, "AfterBorn"},
            {EnemyContentOverType::AfterAllKill, "AfterAllKill"},
        };
        return list;
    }
};

template <>
struct eng::EnumNames<EnemyContentStatus> {
    static const std::vector<std::pair<EnemyContentStatus, const char*>>& List() {
        static const std::vector<std::pair<EnemyContentStatus, const char*>> list = {
            {EnemyContentStatus::Wait, "Wait"},
            {EnemyContentStatus::Active, "Active"},
            {EnemyContentStatus::Finish, "Finish"},
        };
        return list;
    }
};
