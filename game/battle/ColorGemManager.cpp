/*
 * Registers one component class under four names and gives each instance the text and burst
 * colours of its table row. Registration runs during static initialisation; a component made by
 * name then carries its own Kind, which GetName and ActiveAnimation read.
 */
#include "game/battle/ColorGemManager.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "game/battle/GemBurstBase.h"

namespace {

struct NamedKind {
    const char* name;
    ColorGemManager::Kind kind;
};

const std::array<NamedKind, 4> kKinds = {{
    {"BlueGemManager", {GemText::BlueName, eng::Color::FromBytes(0, 166, 255), eng::Color::FromBytes(0, 130, 192)}},
    {"GreenGemManager", {GemText::GreenName, eng::Color::FromBytes(0, 255, 44), eng::Color::FromBytes(0, 192, 11)}},
    {"RedGemManager", {GemText::RedName, eng::Color::FromBytes(255, 102, 114), eng::Color::FromBytes(255, 0, 11)}},
    {"YellowGemManager",
     {GemText::YellowName, eng::Color::FromBytes(255, 255, 146), eng::Color::FromBytes(255, 240, 11)}},
}};

// The row is a template argument, so each name gets its own factory that takes no arguments:
// Make<2> builds the red gem.
template <std::size_t I>
std::unique_ptr<eng::Component> Make() {
    return std::make_unique<ColorGemManager>(kKinds[I].kind);
}

template <std::size_t... I>
bool RegisterAll(std::index_sequence<I...>) {
    // The first, the blue gem as the default constructor makes it, is the type's own name.
    (eng::ComponentRegistry::Register(kKinds[I].name, &Make<I>, typeid(ColorGemManager)), ...);
    return true;
}

// Stays below kKinds, because such variables in one file are initialised in order and RegisterAll
// reads the names from the table.
const bool registered = RegisterAll(std::make_index_sequence<kKinds.size()>());

}  // namespace

ColorGemManager::ColorGemManager() : kind_(kKinds[0].kind) {}

void ColorGemManager::Fields(eng::FieldIO& io) {
    GemBase::Fields(io);
    io("ps", ps);
}

std::string ColorGemManager::GetName() { return Local::GetGemLocal(kind_.name); }

void ColorGemManager::ActiveAnimation(int index) { PlayCollectEffect(ps, index, kind_.bright, kind_.dark); }
