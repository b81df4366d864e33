#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace eng {

class Component;

// Components register their type names once, in their .cpp:
//   LIUYAN_COMPONENT(SpriteRenderer)
// A type may also answer to further names (kinds that differ in nothing but
// their name), after its own: LIUYAN_COMPONENT_ALIAS(StoneManager, IronMineManager)
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    static void Register(const std::string& name, Factory f, const std::type_info& type);
    static std::unique_ptr<Component> Create(const std::string& name);
    // Null when unknown.
    static Factory FactoryOf(const std::string& name);
    static std::string NameOf(const std::type_info& type);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // A base class by name (LIUYAN_COMPONENT_BASE), so that a check can name a
    // family of components without including its header.
    using IsA = bool (*)(const Component&);
    static void RegisterBase(const std::string& name, IsA test);
    // Null when no base has that name.
    static IsA BaseTest(const std::string& name);
};

#define LIUYAN_COMPONENT_NS(NS, T)                                                                             \
    namespace {                                                                                                \
    const bool liuyan_registered_##T = [] {                                                                    \
        ::eng::ComponentRegistry::Register(                                                                    \
            #T, []() -> std::unique_ptr<::eng::Component> { return std::make_unique<NS T>(); }, typeid(NS T)); \
        return true;                                                                                           \
    }();                                                                                                       \
    }
#define LIUYAN_COMPONENT(T) LIUYAN_COMPONENT_NS(, T)
#define LIUYAN_COMPONENT_ALIAS(T, NAME)                                                                     \
    namespace {                                                                                             \
    const bool liuyan_registered_##NAME = [] {                                                              \
        ::eng::ComponentRegistry::Register(                                                                 \
            #NAME, []() -> std::unique_ptr<::eng::Component> { return std::make_unique<T>(); }, typeid(T)); \
        return true;                                                                                        \
    }();                                                                                                    \
    }
// A base class's name, in its .cpp: LIUYAN_COMPONENT_BASE(EquipmentBase)
#define LIUYAN_COMPONENT_BASE(T)                                                                  \
    namespace {                                                                                   \
    const bool liuyan_registered_base_##T = [] {                                                  \
        ::eng::ComponentRegistry::RegisterBase(                                                   \
            #T, [](const ::eng::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }); \
        return true;                                                                              \
    }();                                                                                          \
    }

}  // namespace eng
