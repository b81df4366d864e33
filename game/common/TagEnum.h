#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

// Scene tags the game searches for; a member's name is the tag text.
enum class TagEnum : std::int32_t { MainBackground = 0 };

template <>
struct eng::EnumNames<TagEnum> {
    static const std::vector<std::pair<TagEnum, const char*>>& List() {
        static const std::vector<std::pair<TagEnum, const char*>> list = {{TagEnum::MainBackground, "MainBackground"}};
        return list;
    }
};

inline std::string TagName(TagEnum tag) { return eng::EnumName(tag); }
