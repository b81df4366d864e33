#include "engine/assets/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace eng {
namespace {
struct ResourceState {
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<const Template>> templates;
    std::map<std::string, std::string> failures;
    std::string lastError;
};
ResourceState& State() {
    static ResourceState s;
    if (s.roots.empty()) {
#ifdef LIUYAN_ASSET_DIR
        s.roots.push_back(LIUYAN_ASSET_DIR);
#endif
#ifdef LIUYAN_GENERATED_DIR
        s.roots.push_back(LIUYAN_GENERATED_DIR);
#endif
    }
    return s;
}

const std::set<std::string> kObjectKeys = {"name",     "tag",   "layer",      "active",   "position",
                                           "rotation", "scale", "components", "children", "template"};

void ApplyHeader(const nlohmann::json& j, GameObject& g, LoadContext& ctx) {
    auto str = [&](const char* k, std::string& out) {
        if (!j.contains(k)) return;
        if (!j[k].is_string()) ctx.Fail(k, "expected a text");
        out = j[k].get<std::string>();
    };
    str("name", g.name);
    str("tag", g.tag);
    if (j.contains("layer")) FieldCodec<int>::Read(j["layer"], g.layer, ctx, "layer");
    if (j.contains("active")) {
        bool a = true;
        FieldCodec<bool>::Read(j["active"], a, ctx, "active");
        g.SetActive(a);
    }
    if (j.contains("position")) {
        Vec3 p;
        FieldCodec<Vec3>::Read(j["position"], p, ctx, "position");
        g.transform().SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
        float r = 0;
        FieldCodec<float>::Read(j["rotation"], r, ctx, "rotation");
        g.transform().SetLocalRotation(r);
    }
    if (j.contains("scale")) {
        Vec3 s{1, 1, 1};
        if (j["scale"].is_number()) {
            float k = j["scale"].get<float>();
            s = {k, k, k};
        } else {
            FieldCodec<Vec3>::Read(j["scale"], s, ctx, "scale");
            if (j["scale"].size() == 2) s.z = 1;
        }
        g.transform().SetLocalScale(s);
    }
}
}  // namespace

class TemplateBuilder {
public:
    static std::unique_ptr<GameObject> Object(const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                                              int depth);
    static void ReadComponents(const nlohmann::json& list, GameObject& g, LoadContext& ctx, bool overrideOnly);
    static void AddChild(GameObject& parent, std::unique_ptr<GameObject> child);
};

std::unique_ptr<GameObject> TemplateReader::Build(const nlohmann::json& j, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    auto root = TemplateBuilder::Object(j, ctx, "", 0);
    for (auto& f : ctx.fixups) f();
    return root;
}

void TemplateBuilder::AddChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->transform().parent_ = &parent.transform();
    parent.children_.push_back(std::move(child));
}

void TemplateBuilder::ReadComponents(const nlohmann::json& list, GameObject& g, LoadContext& ctx, bool overrideOnly) {
    if (!list.is_array()) ctx.Fail("components", "expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& cj = list[i];
        std::string field = "components[" + std::to_string(i) + "]";
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            ctx.Fail(field, "a component needs a \"type\"");
        std::string type = cj["type"].get<std::string>();
        ctx.component = type;
        Component* c = nullptr;
        if (overrideOnly) {
            for (auto& existing : g.Components())
                if (existing->TypeName() == type) c = existing.get();
            if (!c) ctx.Fail("", "the template has no component to override");
        } else {
            auto made = ComponentRegistry::Create(type);
            if (!made) ctx.Fail("type", "unknown component type '" + type + "'");
            c = made.get();
            g.Attach(std::move(made), type);
        }
        nlohmann::json copy = cj;
        FieldIO io(FieldIO::Mode::Read, copy, ctx);
        c->Fields(io);
        io.CheckUnknown({"type", "enabled"});
        if (cj.contains("enabled")) {
            bool e = true;
            FieldCodec<bool>::Read(cj["enabled"], e, ctx, "enabled");
            c->SetEnabled(e);
        }
        ctx.component.clear();
    }
}

std::unique_ptr<GameObject> TemplateBuilder::Object(const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                                                    int depth) {
    if (depth > 32) ctx.Fail("template", "templates nest too deeply (a template that includes itself?)");
    if (!j.is_object()) ctx.Fail("", "expected an object");
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "GameObject";
    LoadContext saved;
    saved.file = ctx.file;
    saved.objectPath = ctx.objectPath;
    saved.component = ctx.component;
    saved.root = ctx.root;
    ctx.objectPath = path.empty() ? name : path + "/" + name;
    for (auto& [k, v] : j.items())
        if (!kObjectKeys.count(k)) ctx.Fail(k, "no such object member");

    std::unique_ptr<GameObject> g;
    if (j.contains("template")) {
        if (!j["template"].is_string()) ctx.Fail("template", "expected a resource path");
        std::string tp = j["template"].get<std::string>();
        auto tpl = Resources::LoadTemplate(tp);
        if (!tpl) ctx.Fail("template", "cannot load template '" + tp + "': " + Resources::LastError());
        // The nested template resolves its own child references.
        g = TemplateReader::Build(tpl->Json(), tpl->Path());
    } else {
        g = std::make_unique<GameObject>(name);
    }
    if (!ctx.root) ctx.root = g.get();
    ApplyHeader(j, *g, ctx);
    if (j.contains("components")) ReadComponents(j["components"], *g, ctx, j.contains("template"));
    if (j.contains("children")) {
        if (!j["children"].is_array()) ctx.Fail("children", "expected an array");
        for (auto& cj : j["children"]) AddChild(*g, Object(cj, ctx, ctx.objectPath, depth + 1));
    }
    GameObject* root = ctx.root;
    auto fixups = std::move(ctx.fixups);
    ctx = std::move(saved);
    ctx.root = ctx.root ? ctx.root : root;
    ctx.fixups = std::move(fixups);
    return g;
}

nlohmann::json TemplateReader::Serialize(const GameObject& root) {
    LoadContext ctx;
    ctx.file = "live object";
    ctx.root = const_cast<GameObject*>(&root);
    std::function<nlohmann::json(const GameObject&)> write = [&](const GameObject& g) {
        nlohmann::json j = nlohmann::json::object();
        j["name"] = g.name;
        if (g.tag != "Untagged") j["tag"] = g.tag;
        if (g.layer) j["layer"] = g.layer;
        if (!g.activeSelf()) j["active"] = false;
        auto p = g.transform().localPosition();
        auto s = g.transform().localScale();
        j["position"] = {p.x, p.y, p.z};
        j["rotation"] = g.transform().localRotation();
        j["scale"] = {s.x, s.y, s.z};
        auto comps = nlohmann::json::array();
        for (auto& c : g.Components()) {
            if (!c->Alive()) continue;
            nlohmann::json cj = nlohmann::json::object();
            cj["type"] = c->TypeName();
            FieldIO io(FieldIO::Mode::Write, cj, ctx);
            c->Fields(io);
            if (!c->enabled()) cj["enabled"] = false;
            comps.push_back(std::move(cj));
        }
        j["components"] = std::move(comps);
        auto kids = nlohmann::json::array();
        for (auto& ch : g.Children())
            if (ch->Alive()) kids.push_back(write(*ch));
        j["children"] = std::move(kids);
        return j;
    };
    return write(root);
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    State().roots = std::move(roots);
    ClearCache();
}
const std::vector<std::filesystem::path>& Resources::Roots() { return State().roots; }

std::filesystem::path Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos || path.find('\\') != std::string::npos)
        return {};
    for (auto& root : State().roots)
        for (auto& ext : extensions) {
            auto f = root / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(f, ec)) return f;
        }
    return {};
}

nlohmann::json Resources::LoadJson(const std::string& path) {
    auto file = Resolve(path, {".json"});
    if (file.empty()) throw ContentError(path + ": no such resource");
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(path + ": malformed JSON: " + e.what());
    }
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    auto& s = State();
    if (auto it = s.templates.find(path); it != s.templates.end()) return it->second;
    if (auto it = s.failures.find(path); it != s.failures.end()) {
        s.lastError = it->second;
        return nullptr;
    }
    try {
        auto tpl = std::make_shared<Template>();
        tpl->path_ = path;
        tpl->json_ = LoadJson(path);
        tpl->prototype_ = TemplateReader::Build(tpl->json_, path);
        s.templates[path] = tpl;
        return tpl;
    } catch (const ContentError& e) {
        s.lastError = e.what();
        s.failures[path] = e.what();
        if (Resolve(path, {".json"}).empty()) return nullptr;  // a missing template is the caller's to report
        Log::Error(std::string("template rejected: ") + e.what());
        return nullptr;
    }
}

bool Resources::TemplateExists(const std::string& path) { return !Resolve(path, {".json"}).empty(); }
const std::string& Resources::LastError() { return State().lastError; }
void Resources::ClearCache() {
    State().templates.clear();
    State().failures.clear();
}

bool Resources::IsSafeKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
    return true;
}

void FieldCodec<TemplateRef>::Read(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx, const std::string& f) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) ctx.Fail(f, "expected a resource path");
    v.path = j.get<std::string>();
    v.tpl = Resources::LoadTemplate(v.path);
    if (!v.tpl) ctx.Fail(f, "cannot load template '" + v.path + "': " + Resources::LastError());
}

}  // namespace eng
