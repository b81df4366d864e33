/*
 * Turns JSON object trees into live GameObject trees, writes live trees back to JSON, and copies
 * trees from a compiled list of plain values. Build reads the whole input, gathers its errors and
 * runs the waiting fixups once the tree stands, so it returns a complete tree or throws.
 * CompileTree flattens a tree depth first into a Template, and Copy replays that list with a
 * running index, so the two must visit objects in the same order. A component's single Fields
 * method serves all of these paths; the FieldIO handed to it decides whether values are read,
 * written, recorded or applied. A factory installed during static initialisation gives the engine
 * core access to copying and scene building.
 */
#include "engine/assets/TemplateReader.h"

#include <functional>
#include <set>
#include <unordered_map>

#include "engine/assets/JsonDoc.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectFactory.h"

namespace eng {
namespace {
// Object reports a member whose name is not in this set, so a new header member has to be added
// both here and in ApplyHeader.
const std::set<std::string> kObjectKeys = {"name",     "tag",   "layer",      "active",   "position",
                                           "rotation", "scale", "components", "children", "template"};

// Touches only the members that are present, so on a template copy the absent ones keep the
// template's values. A failure skips the rest of the header; Object gathers it and goes on.
void ApplyHeader(FieldReader j, GameObject& g, LoadContext& ctx) {
    auto str = [&](const char* k, std::string& out) {
        FieldReader v = j.Find(k);
        if (!v.Exists()) return;
        if (!v.IsString()) ctx.Fail(k, "expected a text");
        out = v.Text();
    };
    str("name", g.name);
    str("tag", g.tag);
    if (FieldReader v = j.Find("layer"); v.Exists()) FieldCodec<int>::Read(v, g.layer, ctx, "layer");
    if (FieldReader v = j.Find("active"); v.Exists()) {
        bool a = true;
        FieldCodec<bool>::Read(v, a, ctx, "active");
        g.SetActive(a);
    }
    if (FieldReader v = j.Find("position"); v.Exists()) {
        Vec3 p;
        FieldCodec<Vec3>::Read(v, p, ctx, "position");
        g.transform().SetLocalPosition(p);
    }
    if (FieldReader v = j.Find("rotation"); v.Exists()) {
        float r = 0;
        FieldCodec<float>::Read(v, r, ctx, "rotation");
        g.transform().SetLocalRotation(r);
    }
    if (FieldReader v = j.Find("scale"); v.Exists()) {
        Vec3 s{1, 1, 1};
        if (v.IsNumber()) {
            float k = v.Number<float>();
            s = {k, k, k};
        } else {
            FieldCodec<Vec3>::Read(v, s, ctx, "scale");
            // With two numbers z is set to 1, whatever the Vec3 reader left there: [2, 3] gives
            // (2, 3, 1), while the plain number 2 gives (2, 2, 2).
            if (v.Size() == 2) s.z = 1;
        }
        g.transform().SetLocalScale(s);
    }
}
}  // namespace

// Holds the recursive steps behind TemplateReader. Template names it as a friend, which lets
// CopyObject read the compiled objects.
class TemplateBuilder {
public:
    static std::unique_ptr<GameObject> Object(FieldReader j, LoadContext& ctx, const std::string& path, int depth);
    static void ReadComponents(FieldReader list, GameObject& g, LoadContext& ctx, bool overrideOnly);
    static void AddChild(GameObject& parent, std::unique_ptr<GameObject> child);
    static std::unique_ptr<GameObject> CopyObject(const Template& tpl, size_t& next, std::vector<GameObject*>& made,
                                                  LoadContext& ctx);
};

std::unique_ptr<GameObject> TemplateReader::Build(const nlohmann::json& j, const std::string& file) {
    return Build(ReadJson(j), file);
}

std::unique_ptr<GameObject> TemplateReader::Build(FieldReader j, const std::string& file) {
    // Every error of the file, one per line, so that one run shows them all.
    std::vector<std::string> errors;
    LoadContext ctx;
    ctx.file = file;
    ctx.errors = &errors;
    std::unique_ptr<GameObject> root;
    try {
        root = TemplateBuilder::Object(j, ctx, "", 0);
    } catch (const ContentError& e) {
        errors.push_back(e.what());
    }
    // Fixups wait until the whole tree is read, since a reference may point to an object that
    // comes later. They also run when reading failed, and each is caught on its own, so that one
    // bad reference does not hide the others.
    for (auto& f : ctx.fixups) {
        try {
            f();
        } catch (const ContentError& e) {
            errors.push_back(e.what());
        }
    }
    // A single error discards the tree, even if every other object was read well.
    if (!errors.empty()) {
        std::string all;
        for (auto& e : errors) all += (all.empty() ? "" : "\n") + e;
        throw ContentError(all);
    }
    return root;
}

// Links both directions by hand: the parent owns the child, and the child's transform holds a
// plain pointer to the parent's. The child's local position, rotation and scale stay as they are.
void TemplateBuilder::AddChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->transform().parent_ = &parent.transform();
    parent.children_.push_back(std::move(child));
}

// Adds the listed components to g or, with overrideOnly, writes the listed fields over components
// a template copy already has. An override therefore cannot add a component to a template.
void TemplateBuilder::ReadComponents(FieldReader list, GameObject& g, LoadContext& ctx, bool overrideOnly) {
    if (!list.IsArray()) ctx.Fail("components", "expected an array");
    static const std::set<std::string> kComponentKeys = {"type", "enabled"};
    const size_t count = list.Size();
    // The try block is the loop body, so a bad component ends only its own turn and the ones after
    // it are still read.
    for (size_t i = 0; i < count; ++i) try {
            FieldReader cj = list[i];
            // An entry that is not an object gets an empty reader and so fails below with the same
            // message as one without a type.
            FieldReader typeField = cj.IsObject() ? cj.Find("type") : FieldReader();
            if (!typeField.Exists() || !typeField.IsString())
                ctx.Fail("components[" + std::to_string(i) + "]", "a component needs a \"type\"");
            std::string type = typeField.Text();
            ctx.component = type;
            Component* c = nullptr;
            if (overrideOnly) {
                // The search runs to the end, so when several components share the type, the last
                // one takes the override.
                for (auto& existing : g.Components())
                    if (existing->TypeName() == type) c = existing.get();
                if (!c) ctx.Fail("", "the template has no component to override");
            } else {
                auto made = ComponentRegistry::Create(type);
                if (!made) ctx.Fail("type", "unknown component type '" + type + "'");
                // The pointer is taken before Attach receives ownership. Attaching before the
                // fields are read keeps the component alive with g if a field fails, as fixups it
                // has queued may still refer to it.
                c = made.get();
                g.Attach(std::move(made), type);
            }
            FieldIO io(cj, ctx);
            c->Fields(io);
            // Has to follow Fields, which is what names the component's own members; "type" and
            // "enabled" are passed in because they are handled here.
            io.CheckUnknown(kComponentKeys);
            // Without this member the state is left alone, so an override keeps the template's
            // choice.
            if (FieldReader enabled = cj.Find("enabled"); enabled.Exists()) {
                bool e = true;
                FieldCodec<bool>::Read(enabled, e, ctx, "enabled");
                c->SetEnabled(e);
            }
            ctx.component.clear();
        } catch (const ContentError& e) {
            ctx.component.clear();
            ctx.Gather(e);
        }
}

// Reads one object and everything below it; path is the parent's place, empty for the root. Errors
// in the header, in single components and in single children are gathered and reading goes on, but
// a wrong shape or an unloadable template ends this object. The parent then gathers that error and
// continues with the next sibling.
std::unique_ptr<GameObject> TemplateBuilder::Object(FieldReader j, LoadContext& ctx, const std::string& path,
                                                    int depth) {
    // The root has depth 0, so one build accepts children down to 32 levels below it.
    if (depth > 32) ctx.Fail("template", "templates nest too deeply (a template that includes itself?)");
    if (!j.IsObject()) ctx.Fail("", "expected an object");
    FieldReader nameField = j.Find("name");
    // This name serves error messages, and new objects that have no template. A name that is not a
    // text falls back here and is still reported by ApplyHeader.
    std::string name = nameField.Exists() && nameField.IsString() ? nameField.Text() : "GameObject";
    // The place is restored however this object ends, so later errors name theirs.
    struct Place {
        LoadContext& ctx;
        std::string objectPath, component;
        ~Place() {
            ctx.objectPath = std::move(objectPath);
            ctx.component = std::move(component);
        }
    } place{ctx, ctx.objectPath, ctx.component};
    // Path "Root/Arm" and name "Hand" give "Root/Arm/Hand".
    ctx.objectPath = path.empty() ? name : path + "/" + name;
    for (auto& k : j.Names())
        if (!kObjectKeys.count(k)) ctx.Report(k, "no such object member");

    std::unique_ptr<GameObject> g;
    FieldReader templateField = j.Find("template");
    if (templateField.Exists()) {
        if (!templateField.IsString()) ctx.Fail("template", "expected a resource path");
        std::string tp = templateField.Text();
        auto tpl = Resources::LoadTemplate(tp);
        if (!tpl) ctx.Fail("template", "cannot load template '" + tp + "': " + Resources::LastError());
        // The nested copy resolves its own child references.
        g = TemplateReader::Copy(*tpl);
    } else {
        g = std::make_unique<GameObject>(name);
    }
    // The outermost object arrives here before its children are read, so the context's root is the
    // root of the whole tree.
    if (!ctx.root) ctx.root = g.get();
    try {
        // The inner try keeps a bad header from hiding errors in the components and children.
        try {
            ApplyHeader(j, *g, ctx);
        } catch (const ContentError& e) {
            ctx.Gather(e);
        }
        if (FieldReader components = j.Find("components"); components.Exists())
            ReadComponents(components, *g, ctx, templateField.Exists());
        // Children listed beside a template are appended after the children the copy already has;
        // they do not replace them.
        if (FieldReader children = j.Find("children"); children.Exists()) {
            if (!children.IsArray()) ctx.Fail("children", "expected an array");
            const size_t count = children.Size();
            for (size_t i = 0; i < count; ++i) {
                try {
                    AddChild(*g, Object(children[i], ctx, ctx.objectPath, depth + 1));
                } catch (const ContentError& e) {
                    ctx.Gather(e);
                }
            }
        }
    } catch (...) {
        // Its components may have fixups waiting: it lives as long as they may run.
        ctx.discarded.push_back(std::shared_ptr<GameObject>(std::move(g)));
        throw;
    }
    return g;
}

// Writes through the same Fields methods that Build reads with. Tag, layer, active and enabled
// appear only when they differ from "Untagged", 0, true and true. Components and children that are
// no longer alive are left out, but the root itself is not checked.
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
            // The fields go into the same object as "type", which is the flat form ReadComponents
            // expects.
            FieldIO io(WriteJson(cj), ctx);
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

void TemplateReader::Compile(Template& tpl) { CompileTree(*tpl.prototype_, false, tpl); }

// Works in two passes: the first numbers the objects, the second records their values. A component
// may refer to an object later in the tree, so the numbers must be complete before any snapshot is
// taken. For A with children B and D, where B has a child C, the order is A, B, C, D with child
// counts 2, 1, 0, 0.
void TemplateReader::CompileTree(const GameObject& root, bool liveOnly, Template& tpl) {
    // Positions of the tree's objects, for references into the tree.
    std::vector<const GameObject*> objects;
    std::function<void(const GameObject&)> collect = [&](const GameObject& g) {
        objects.push_back(&g);
        for (auto& ch : g.Children())
            if (!liveOnly || ch->Alive()) collect(*ch);
    };
    collect(root);
    std::unordered_map<const GameObject*, int> positionOf;
    for (size_t i = 0; i < objects.size(); ++i) positionOf[objects[i]] = static_cast<int>(i);

    LoadContext ctx;
    ctx.file = tpl.path_;
    ctx.root = const_cast<GameObject*>(&root);
    ctx.positionOf = &positionOf;
    tpl.compiled_.clear();
    for (const GameObject* g : objects) {
        Template::CompiledObject o;
        o.name = g->name;
        o.tag = g->tag;
        o.layer = g->layer;
        o.active = g->activeSelf();
        o.position = g->transform().localPosition();
        o.rotation = g->transform().localRotation();
        o.scale = g->transform().localScale();
        o.childCount = 0;
        // Must count by the same test as collect. A count that included a skipped child would make
        // CopyObject take the next object in the list for it.
        for (auto& ch : g->Children()) o.childCount += !liveOnly || ch->Alive() ? 1 : 0;
        for (auto& c : g->Components()) {
            if (liveOnly && !c->Alive()) continue;
            // The factory is looked up once here, so a copy creates its components without a
            // search by name.
            Template::CompiledComponent cc{
                c->TypeName(), ComponentRegistry::FactoryOf(c->TypeName()), c->enabled(), {}};
            // An unregistered type fails while compiling, so CopyObject can call make without a
            // check.
            if (!cc.make) throw ContentError(tpl.path_ + ": unknown component type '" + cc.type + "'");
            cc.fields.format = &JsonFormat();
            FieldIO io(FieldIO::Mode::Snapshot, cc.fields, ctx);
            c->Fields(io);
            o.components.push_back(std::move(cc));
        }
        tpl.compiled_.push_back(std::move(o));
    }
}

// Makes the object at next and its subtree. On return next stands just past that subtree, which is
// where the following sibling starts.
std::unique_ptr<GameObject> TemplateBuilder::CopyObject(const Template& tpl, size_t& next,
                                                        std::vector<GameObject*>& made, LoadContext& ctx) {
    const Template::CompiledObject& o = tpl.compiled_[next++];
    auto g = std::make_unique<GameObject>(o.name);
    // Recorded before the children are made, so that an object's index in made equals its index in
    // compiled_.
    made.push_back(g.get());
    g->tag = o.tag;
    g->layer = o.layer;
    g->SetActive(o.active);
    g->transform().SetLocalPosition(o.position);
    g->transform().SetLocalRotation(o.rotation);
    g->transform().SetLocalScale(o.scale);
    for (auto& cc : o.components) {
        std::unique_ptr<Component> fresh = cc.make();
        Component* c = fresh.get();
        g->Attach(std::move(fresh), cc.type);
        // FieldIO takes a snapshot that is not const, hence the cast. The template is shared by
        // its copies, so applying must leave the snapshot unchanged.
        FieldIO io(FieldIO::Mode::Apply, const_cast<FieldSnapshot&>(cc.fields), ctx);
        c->Fields(io);
        c->SetEnabled(cc.enabled);
    }
    for (size_t i = 0; i < o.childCount; ++i) AddChild(*g, CopyObject(tpl, next, made, ctx));
    return g;
}

// Compiles the live tree into a temporary template and replays it at once, so the copy has the
// current values, not the authored ones. The temporary has no prototype, which Copy does not need.
std::unique_ptr<GameObject> TemplateReader::CopyLive(const GameObject& original) {
    Template tpl;
    tpl.path_ = "copy of " + original.FullPath();
    CompileTree(original, true, tpl);
    return Copy(tpl);
}

std::unique_ptr<GameObject> TemplateReader::Copy(const Template& tpl) {
    // The list of a compiled template holds at least its root, so an empty one means Compile has
    // not run.
    if (tpl.compiled_.empty()) throw ContentError(tpl.path_ + ": the template was never compiled");
    LoadContext ctx;
    ctx.file = tpl.path_;
    std::vector<GameObject*> made;
    made.reserve(tpl.compiled_.size());
    // The counterpart of positionOf in CompileTree: a recorded position leads to the new object at
    // that index, so references inside the tree point into the copy.
    ctx.objects = &made;
    size_t next = 0;
    auto root = TemplateBuilder::CopyObject(tpl, next, made, ctx);
    ctx.root = root.get();
    // Runs once all objects exist. Unlike Build, nothing is gathered here: the first error leaves
    // the function and frees the new tree.
    for (auto& f : ctx.fixups) f();
    return root;
}

namespace {
// Core's way to the readers, installed while the program starts: every
// program that holds a template has this file linked.
class TemplateObjectFactory final : public ObjectFactory {
public:
    std::unique_ptr<GameObject> Copy(const Template& tpl) const override { return TemplateReader::Copy(tpl); }
    std::unique_ptr<GameObject> Copy(const GameObject& original) const override {
        return TemplateReader::CopyLive(original);
    }
    // Accepts a bare array of objects or an object with an "objects" array. Each object is placed
    // as soon as it is built, so when a later one throws, the earlier ones have already been
    // handed to place.
    void BuildScene(const std::string& name,
                    const std::function<void(std::unique_ptr<GameObject>)>& place) const override {
        // Kept for the whole loop, because the readers below are taken from this document.
        auto doc = Resources::LoadDoc("Scenes/" + name);
        FieldReader root = doc->Root();
        FieldReader objects = root.Find("objects");
        FieldReader objs = objects.Exists() ? objects : root;
        if (!objs.IsArray()) throw ContentError("Scenes/" + name + ": expected an array of objects");
        const size_t count = objs.Size();
        for (size_t i = 0; i < count; ++i) place(TemplateReader::Build(objs[i], "Scenes/" + name));
    }
};

// Must stand before installed: variables of one source file are initialised in order, so the
// factory is constructed by the time it is installed.
const TemplateObjectFactory factory;
// The value is not used; initialising it is what runs Install at program start.
const bool installed = [] {
    ObjectFactory::Install(factory);
    return true;
}();
}  // namespace

}  // namespace eng
