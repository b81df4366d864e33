#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldNode.h"

namespace eng {

class GameObject;
class Template;

// Reads object trees from JSON. Object form:
//   {"name", "tag", "layer", "active", "position", "rotation", "scale",
//    "components": [{"type": "X", fields...}], "children": [...]}
// or {"template": "Prefabs/...", plus any of name/tag/layer/active/position/
//    rotation/scale as overrides}.
class TemplateReader {
public:
    // Builds the tree, resolves child references; throws ContentError.
    static std::unique_ptr<GameObject> Build(const nlohmann::json& j, const std::string& file);
    static std::unique_ptr<GameObject> Build(FieldReader j, const std::string& file);
    // Writes a live object tree back into the same JSON form.
    static nlohmann::json Serialize(const GameObject& root);
    // Records the template's prototype as plain values (once, at load).
    static void Compile(Template& tpl);
    // A fresh copy of a compiled template, not yet in any scene.
    static std::unique_ptr<GameObject> Copy(const Template& tpl);
    // A fresh copy of a live object tree, not yet in any scene: what
    // Build(Serialize(original)) makes, its values copied without the JSON
    // between (a power bar's segment is copied from a live model).
    static std::unique_ptr<GameObject> CopyLive(const GameObject& original);

private:
    // Records `root` and what lies below it into `tpl`; with `liveOnly`, only
    // what Serialize would write (not what is being destroyed).
    static void CompileTree(const GameObject& root, bool liveOnly, Template& tpl);
};

}  // namespace eng
