#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldIO.h"

namespace eng {

class JsonDoc;

// An authored object tree read from JSON once, shared read-only. It is
// compiled when loaded: every object's header and every component's field
// values, so that a copy (Instantiate) touches neither JSON nor files.
// Prototype() is a never-active copy whose components can be read as data
// (an item's name, a stage's waves).
// NOLINTNEXTLINE(bugprone-exception-escape): its implicit members free an object tree, which does not throw
class Template {
public:
    const std::string& Path() const { return path_; }
    // The file as JSON, read again (for tools and tests).
    nlohmann::json Json() const;
    GameObject& Prototype() const { return *prototype_; }
    // The first live T on the prototype's root, as GameObject::GetComponent.
    template <class T>
    const T* Get() const {
        for (auto& c : RootComponents())
            if (auto* t = dynamic_cast<const T*>(c.get()); t && c->Alive()) return t;
        return nullptr;
    }

private:
    const std::vector<std::unique_ptr<Component>>& RootComponents() const;
    friend class Resources;
    friend class TemplateReader;
    friend class TemplateBuilder;
    struct CompiledComponent {
        std::string type;
        ComponentRegistry::Factory make;
        bool enabled;
        FieldSnapshot fields;
    };
    // Depth first; each object's children follow it.
    struct CompiledObject {
        std::string name, tag;
        int layer;
        bool active;
        Vec3 position, scale;
        float rotation;
        size_t childCount;
        std::vector<CompiledComponent> components;
    };
    std::string path_;
    std::unique_ptr<GameObject> prototype_;
    std::vector<CompiledObject> compiled_;
};

// Resource paths as the game names them ("Data/Item/Material/BlueGem") map to
// files under the asset roots. Everything is loaded once and cached.
class Resources {
public:
    // Roots searched in order (the authored assets, then generated files).
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // The file for `path` with one of the given extensions, or empty.
    static std::filesystem::path Resolve(const std::string& path, const std::vector<std::string>& extensions);
    // The same file found and read at once: each candidate is opened rather
    // than looked up first, so a found file costs one walk of its path.
    struct File {
        std::filesystem::path path;  // empty when there is no such file
        bool readable = false;       // found but not read when false
        std::uint64_t size = 0;      // of the whole file
        std::string bytes;           // the first `max` bytes
    };
    static File Read(const std::string& path, const std::vector<std::string>& extensions, std::size_t max = SIZE_MAX);
    // A template, or null when missing or malformed (the reason is logged and
    // kept in LastError()).
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    static bool TemplateExists(const std::string& path);
    static const std::string& LastError();
    // Reads a JSON file of a resource path; throws ContentError when malformed.
    static nlohmann::json LoadJson(const std::string& path);
    // The same file parsed flat (what templates and scenes are read from);
    // throws ContentError when missing or malformed.
    static std::shared_ptr<const JsonDoc> LoadDoc(const std::string& path);
    static void ClearCache();
    // True for resource keys safe to put in a path: letters, digits, '_' and '-'.
    static bool IsSafeKey(const std::string& key);
};

// A component type given by the name it is registered under, for a reference
// whose folder may not include the type's header:
// TemplateRef<Named<"EquipmentBase">>. The name is a component's
// (LIUYAN_COMPONENT) or a base class's (LIUYAN_COMPONENT_BASE).
template <std::size_t N>
struct ComponentName {
    char text[N]{};
    // NOLINTNEXTLINE(google-explicit-constructor): written as a string literal in a template argument
    constexpr ComponentName(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};
template <ComponentName Name>
struct Named {
    static std::string Text() { return Name.text; }
};
template <class T>
inline constexpr bool kIsNamed = false;
template <ComponentName N>
inline constexpr bool kIsNamed<Named<N>> = true;

// A template field written as its resource path. With a component type
// (TemplateRef<ObjStatusScript>, or a base class it derives from) the
// template's root must have that component, which is checked when the field
// is read.
template <class C = void>
struct TemplateRef {
    std::string path;
    std::shared_ptr<const Template> tpl;
    TemplateRef() = default;
    // A typed reference is also a plain one, and one of a base class.
    template <class U>
    requires(!std::is_same_v<U, C> && !std::is_void_v<U> && (std::is_void_v<C> || std::is_base_of_v<C, U>))
        // NOLINTNEXTLINE(google-explicit-constructor): the conversion is the point
        TemplateRef(const TemplateRef<U>& o)
        : path(o.path), tpl(o.tpl) {}
    explicit operator bool() const { return static_cast<bool>(tpl); }
    template <class T = C>
    requires(!kIsNamed<T>) const T* Get() const { return tpl ? tpl->Get<T>() : nullptr; }
};

namespace detail {
// Loads the template of a reference; fails naming the field.
std::shared_ptr<const Template> LoadReferenced(const std::string& path, LoadContext& ctx, const std::string& f);
// The registered name of a type, else its C++ name (a base class is not
// registered as a component).
std::string ReadableTypeName(const std::type_info& type);
// Fails naming the field unless the root of `tpl` has a component registered
// as `name` or one derived from the base registered as `name`.
void RequireNamedOnRoot(const Template& tpl, const std::string& path, const std::string& name, LoadContext& ctx,
                        const std::string& f);
}  // namespace detail

template <class C>
struct FieldCodec<TemplateRef<C>> {
    static void Read(FieldReader j, TemplateRef<C>& v, LoadContext& ctx, const std::string& f) {
        if (j.IsNull()) {
            v = {};
            return;
        }
        if (!j.IsString()) ctx.Fail(f, "expected a resource path");
        v.path = j.Text();
        v.tpl = detail::LoadReferenced(v.path, ctx, f);
        if constexpr (kIsNamed<C>) {
            detail::RequireNamedOnRoot(*v.tpl, v.path, C::Text(), ctx, f);
        } else if constexpr (!std::is_void_v<C>) {
            if (!v.tpl->template Get<C>())
                ctx.Fail(f, "template '" + v.path + "' has no " + detail::ReadableTypeName(typeid(C)) + " on its root");
        }
    }
    static void Write(FieldWriter j, const TemplateRef<C>& v, LoadContext&) {
        if (v.path.empty())
            j.SetNull();
        else
            j.Set(v.path);
    }
};

}  // namespace eng
