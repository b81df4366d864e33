/*
 * Gives the reference codec its few object queries, here where GameObject's definition is at hand,
 * and passes GameObject fields on to the shared RefCodec template.
 */
#include "engine/core/RefCodec.h"

#include "engine/core/GameObject.h"

namespace eng::detail {

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const GameObject* g) { return g->Components(); }

GameObject* ChildAt(GameObject* root, const std::string& path) {
    // Asking for the root itself returns `root` unchecked, so the result is null when `root` is.
    return (path.empty() || path == ".") ? root : (root ? root->Find(path) : nullptr);
}

std::string PathBelow(const GameObject* g, const GameObject* root) { return g->PathFrom(root); }

}  // namespace eng::detail

namespace eng {

void FieldCodec<Ref<GameObject>>::Read(FieldReader j, Ref<GameObject>& v, LoadContext& ctx, const std::string& f) {
    detail::RefCodec<GameObject>::Read(j, v, ctx, f);
}
void FieldCodec<Ref<GameObject>>::Write(FieldWriter j, const Ref<GameObject>& v, LoadContext& ctx) {
    detail::RefCodec<GameObject>::Write(j, v, ctx);
}

}  // namespace eng
