/*
 * Holds one shared set of maps: names to factories, C++ types back to names, and base-class names
 * to their tests. The registration macros fill it from static initialisers, and lookups read it by
 * name or type. An unknown key yields null, false or an empty string instead of an error.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <typeindex>

#include "engine/core/Component.h"

namespace eng {

namespace {
struct RegistryState {
    std::map<std::string, ComponentRegistry::Factory> byName;
    std::map<std::type_index, std::string> byType;
    std::map<std::string, ComponentRegistry::IsA> bases;
};
RegistryState& Registry() {
    // Built on first use, because initialisers in different source files run in no fixed order and
    // the first registration may come before any other set-up.
    static RegistryState r;
    return r;
}
}  // namespace

// Initialisers within one .cpp run top to bottom, so a type's own macro must stand above its
// aliases for NameOf to return its own name.
void ComponentRegistry::Register(const std::string& name, Factory f, const std::type_info& type) {
    Registry().byName[name] = f;
    // A type registered under several names keeps its first as its own.
    Registry().byType.emplace(std::type_index(type), name);
}
std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Registry().byName.find(name);
    if (it == Registry().byName.end()) return nullptr;
    return it->second();
}
ComponentRegistry::Factory ComponentRegistry::FactoryOf(const std::string& name) {
    auto it = Registry().byName.find(name);
    return it == Registry().byName.end() ? nullptr : it->second;
}
std::string ComponentRegistry::NameOf(const std::type_info& type) {
    auto it = Registry().byType.find(std::type_index(type));
    return it == Registry().byType.end() ? std::string() : it->second;
}
bool ComponentRegistry::Has(const std::string& name) { return Registry().byName.count(name) > 0; }
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    // Map order makes the list sorted by name, whatever order the registrations ran in.
    for (auto& [n, f] : Registry().byName) out.push_back(n);
    return out;
}

void ComponentRegistry::RegisterBase(const std::string& name, IsA test) { Registry().bases[name] = test; }
ComponentRegistry::IsA ComponentRegistry::BaseTest(const std::string& name) {
    auto it = Registry().bases.find(name);
    return it == Registry().bases.end() ? nullptr : it->second;
}

}  // namespace eng
