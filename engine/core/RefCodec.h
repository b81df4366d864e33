#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"

namespace eng {

// A reference to an object inside the same template, written as its child path
// ("" or "." for the root itself).
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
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
                    *slot = Ref<T>(dynamic_cast<T*>(g->Components()[static_cast<size_t>(comp)].get()));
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
            GameObject* g = (path.empty() || path == ".") ? root : (root ? root->Find(path) : nullptr);
            if (!g) where.Fail(f, "no child '" + path + "'");
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = Ref<T>(g);
            } else {
                T* c = g->GetComponent<T>();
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
                auto& comps = g->Components();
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
        std::string p = g->PathFrom(ctx.root);
        if (p.empty())
            j.SetNull();
        else
            j.Set(p);
    }
};

}  // namespace eng
