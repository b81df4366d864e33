#include "engine/core/RefCodec.h"

#include "engine/core/GameObject.h"

namespace eng::detail {

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const GameObject* g) { return g->Components(); }

GameObject* ChildAt(GameObject* root, const std::string& path) {
    return (path.empty() || path == ".") ? root : (root ? root->Find(path) : nullptr);
}

std::string PathBelow(const GameObject* g, const GameObject* root) { return g->PathFrom(root); }

}  // namespace eng::detail
