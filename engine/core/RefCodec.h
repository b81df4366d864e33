#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldIO.h"

namespace eng {

namespace detail {
// What the codec asks of an object, out of line: a field's file need not see
// GameObject unless its field refers to one.
const std::vector<std::unique_ptr<Component>>& ComponentsOf(const GameObject* g);
// The object at a child path below `root` ("" or "." for itself); null when none.
GameObject* ChildAt(GameObject* root, const std::string& path);
std::string PathBelow(const GameObject* g, const GameObject* root);
}  // namespace detail

namespace detail {
template <class T>
struct RefCodec {
    static void Read(FieldReader j, Ref<T>& v, LoadContext& ctx, const std::string& f) {
        if (j.IsNull()) {
            v.Reset();
            return;
        }
        if (ctx.objects && j.IsArray()) {
            // A compiled template's copy: [object, component] positions.
            const std::vector<GameObject*>* objects = ctx.objects;
            int at = j[0].Number<int>(), comp = j[1].Number<int>();
            Ref<T>* slot = &v;
            ctx.fixups.push_back([slot, objects, at, comp]() {
                GameObject* g = (*objects)[static_cast<size_t>(at)];
                if constexpr (std::is_same_v<T, GameObject>) {
                    (void)comp;  // an object reference names no component
                    *slot = Ref<T>(g);
                } else
                    *slot = Ref<T>(dynamic_cast<T*>(detail::ComponentsOf(g)[static_cast<size_t>(comp)].get()));
            });
            return;
        }
        if (!j.IsString()) ctx.Fail(f, "expected a child path");
        std::string path = j.Text();
        GameObject* root = ctx.root;
        // Only the place, never the pending fixups: copying those nests them.
        LoadContext where;
        where.file = ctx.file;
        where.objectPath = ctx.objectPath;
        where.component = ctx.component;
        Ref<T>* slot = &v;
        ctx.fixups.push_back([slot, path, root, where, f]() {
            GameObject* g = detail::ChildAt(root, path);
            if (!g) where.Fail(f, "no child '" + path + "'");
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = Ref<T>(g);
            } else {
                // The first live one, as GameObject::GetComponent.
                T* c = nullptr;
                for (auto& each : detail::ComponentsOf(g))
                    if (auto* t = dynamic_cast<T*>(each.get()); t && each->Alive()) {
                        c = t;
                        break;
                    }
                if (!c) where.Fail(f, "child '" + path + "' has no such component");
                *slot = Ref<T>(c);
            }
        });
    }
    static void Write(FieldWriter j, const Ref<T>& v, LoadContext& ctx) {
        T* t = v.Get();
        if (!t || !ctx.root) {
            j.SetNull();
            return;
        }
        const GameObject* g;
        if constexpr (std::is_same_v<T, GameObject>)
            g = t;
        else
            g = t->gameObject();
        if (ctx.positionOf) {
            auto it = ctx.positionOf->find(g);
            if (it == ctx.positionOf->end()) {
                j.SetNull();
                return;
            }
            int comp = -1;
            if constexpr (!std::is_same_v<T, GameObject>) {
                auto& comps = detail::ComponentsOf(g);
                for (size_t i = 0; i < comps.size(); ++i)
                    if (comps[i].get() == t) comp = static_cast<int>(i);
            }
            j.SetNumbers(it->second, comp);
            return;
        }
        if (g == ctx.root) {
            j.Set(".");
            return;
        }
        std::string p = detail::PathBelow(g, ctx.root);
        if (p.empty())
            j.SetNull();
        else
            j.Set(p);
    }
};
}  // namespace detail

// A reference to an object inside the same template, written as its child path
// ("" or "." for the root itself).
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> : detail::RefCodec<T> {};
// An object's is out of line: a file with such a field need not see GameObject.
template <>
struct FieldCodec<Ref<GameObject>> {
    static void Read(FieldReader j, Ref<GameObject>& v, LoadContext& ctx, const std::string& f);
    static void Write(FieldWriter j, const Ref<GameObject>& v, LoadContext& ctx);
};

}  // namespace eng
