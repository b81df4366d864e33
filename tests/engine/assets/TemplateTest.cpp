/*
 * Covers the way from prefab and scene JSON to live objects: reading fields, rejecting bad files
 * with useful messages, checking typed references, nesting templates, finding resource files and
 * loading scenes. A typical test writes files with WriteAsset, loads them with
 * Resources::LoadTemplate, and then inspects either a copy made by GameObject::Instantiate or the
 * text in Resources::LastError. The small components at the top give the reader many sorts of
 * field to deal with. The scene tests run the engine frame by frame, because a requested load
 * makes its progress there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// The values leave a gap, so a reader that took a name's position in the list for its value would
// give 1 for Angry instead of 7.
enum class Mood { Calm = 0, Angry = 7 };
}  // namespace

template <>
struct eng::EnumNames<Mood> {
    // Pairs each value with its name in the JSON. A name outside this list is an error that quotes
    // the names in list order, and a test below looks for exactly "Calm, Angry".
    static const std::vector<std::pair<Mood, const char*>>& List() {
        static const std::vector<std::pair<Mood, const char*>> l = {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}};
        return l;
    }
};

namespace {
// A plain struct rather than a component, so its Fields overrides nothing. Item goes through
// Required: an entry without it is an error that gives its place, such as 'Rewards[0].Item'.
struct Drop {
    std::string Item;
    int Num = 0;
    void Fields(FieldIO& io) { io.Required("Item", Item)("Num", Num); }
};
// Carries numbers, a text, an enum, a list of structs, a reference inside the tree and one to
// another template. None of them is required, so the tests can write just the fields they care
// about.
struct TestCreature : Component {
    int hpMax = 1;
    float speed = 0;
    std::string title;
    Mood mood = Mood::Calm;
    std::vector<Drop> Rewards;
    Ref<GameObject> status;
    TemplateRef<TestCreature> other;
    void Fields(FieldIO& io) override {
        io("hpMax", hpMax)("speed", speed)("title", title)("mood", mood)("Rewards", Rewards)("status", status)("other",
                                                                                                               other);
    }
};
// A family known to the keeper's folder only by its base (or its name).
struct TestAnimal : Component {};
// A bird has to satisfy a reference to TestAnimal, while the rock below shares only Component with
// it and must be refused.
struct TestBird : TestAnimal {};
struct TestRock : Component {};
// The fields limit their target in different ways: by a C++ base, by a registered name, and by a
// name that nothing is registered under. The last must turn into a load error.
struct TestKeeper : Component {
    TemplateRef<TestAnimal> pet;
    TemplateRef<Named<"TestAnimal">> petByName;
    TemplateRef<Named<"TestRock">> rockByName;
    TemplateRef<Named<"TestUnicorn">> unicorn;
    void Fields(FieldIO& io) override {
        io("pet", pet)("petByName", petByName)("rockByName", rockByName)("unicorn", unicorn);
    }
};
// A conversion may loosen the limit, from bird to animal to no limit at all, but never tighten it.
// The other direction would let a root of the wrong type into a field that promises a certain one.
static_assert(std::is_convertible_v<TemplateRef<TestBird>, TemplateRef<TestAnimal>>);
static_assert(std::is_convertible_v<TemplateRef<TestBird>, TemplateRef<>>);
static_assert(std::is_convertible_v<TemplateRef<Named<"TestAnimal">>, TemplateRef<>>);
static_assert(!std::is_convertible_v<TemplateRef<>, TemplateRef<TestAnimal>>, "a plain reference was never checked");
static_assert(!std::is_convertible_v<TemplateRef<TestAnimal>, TemplateRef<TestBird>>);
}  // namespace
// Registration ties the type names in the JSON to these structs. TestAnimal goes in as a base, so
// that a reference can ask for it by name; TestUnicorn is left out so that its lookup fails.
LIUYAN_COMPONENT(TestCreature)
LIUYAN_COMPONENT(TestBird)
LIUYAN_COMPONENT(TestRock)
LIUYAN_COMPONENT(TestKeeper)
LIUYAN_COMPONENT_BASE(TestAnimal)

class TemplateTest : public EngineFixture {};

TEST_F(TemplateTest, ReadsFieldsReferencesAndChildren) {
    // Other has to be on disk before Slime is loaded, because the 'other' field is checked during
    // that load and a missing target rejects the file.
    WriteAsset("Prefabs/T/Other.json", R"({"name": "Other", "components": [{"type": "TestCreature", "hpMax": 9}]})");
    WriteAsset("Prefabs/T/Slime.json", R"({
      "name": "Slime", "position": [1, 2],
      "components": [{"type": "TestCreature", "hpMax": 3, "speed": 0.5, "title": "史莱姆", "mood": "Angry",
                      "Rewards": [{"Item": "Mucus", "Num": 2}], "status": "body/status",
                      "other": "Prefabs/T/Other"}],
      "children": [{"name": "body", "children": [{"name": "status"}]}]})");
    auto tpl = Resources::LoadTemplate("Prefabs/T/Slime");
    ASSERT_TRUE(tpl) << Resources::LastError();
    GameObject* g = GameObject::Instantiate(*tpl);
    auto* c = g->GetComponent<TestCreature>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->hpMax, 3);
    EXPECT_FLOAT_EQ(c->speed, 0.5f);
    EXPECT_EQ(c->title, "史莱姆");
    EXPECT_EQ(c->mood, Mood::Angry);
    ASSERT_EQ(c->Rewards.size(), 1u);
    EXPECT_EQ(c->Rewards[0].Num, 2);
    // The path 'body/status' starts at the template's root and must end at the object in this very
    // copy.
    EXPECT_EQ(c->status.Get(), g->Find("body/status"));
    ASSERT_TRUE(c->other.Get<TestCreature>());
    // The reference leads to the component on the root of Other, whose file says 9.
    EXPECT_EQ(c->other.Get<TestCreature>()->hpMax, 9);
    // The file gives only two numbers for the position, which leaves z at 0.
    EXPECT_EQ(g->transform().localPosition(), Vec3(1, 2, 0));
}

TEST_F(TemplateTest, CopiesAreIndependent) {
    WriteAsset("Prefabs/T/A.json",
               R"({"name": "A", "components": [{"type": "TestCreature", "hpMax": 3, "status": "s"}],
                   "children": [{"name": "s"}]})");
    auto tpl = Resources::LoadTemplate("Prefabs/T/A");
    ASSERT_TRUE(tpl);
    GameObject* a = GameObject::Instantiate(*tpl);
    GameObject* b = GameObject::Instantiate(*tpl);
    // The change is made after both copies exist, so neither b nor the template may show it.
    a->GetComponent<TestCreature>()->hpMax = 1;
    EXPECT_EQ(b->GetComponent<TestCreature>()->hpMax, 3);
    EXPECT_EQ(tpl->Get<TestCreature>()->hpMax, 3) << "the shared template never changes";
    EXPECT_EQ(b->GetComponent<TestCreature>()->status.Get(), b->Find("s")) << "child refs point into their own copy";
    // A copy of a live object keeps its current values and its own references.
    GameObject* c = GameObject::Instantiate(*a);
    // The 1 was set on the live object a; a copy made from the template again would have 3.
    EXPECT_EQ(c->GetComponent<TestCreature>()->hpMax, 1);
    EXPECT_EQ(c->GetComponent<TestCreature>()->status.Get(), c->Find("s"));
}

TEST_F(TemplateTest, BadTemplatesAreRejectedNamingFileObjectAndField) {
    // The mentions are pieces that must all occur in the error text, which leaves the wording
    // between them free.
    struct Case {
        const char* json;
        std::vector<std::string> mentions;
    };
    // The rows run from an unknown field through wrong kinds, numbers out of range, unknown names
    // and broken references to text that is not JSON. Where a fault sits on a child, the mentions
    // include the full path, such as 'X/kid'.
    const Case cases[] = {
        {R"({"name": "X", "components": [{"type": "TestCreature", "hpMx": 3}]})",
         {"Prefabs/Bad/X", "object 'X'", "TestCreature", "'hpMx'", "no such field"}},
        {R"({"name": "X", "children": [{"name": "kid", "components": [{"type": "TestCreature", "hpMax": "3"}]}]})",
         {"object 'X/kid'", "'hpMax'", "expected a number"}},
        // Numbers beyond what the game can live with are named, never cut down to fit.
        {R"({"name": "X", "components": [{"type": "TestCreature", "hpMax": 2147483647}]})",
         {"'hpMax'", "from -1000000 to 1000000"}},
        {R"({"name": "X", "components": [{"type": "TestCreature", "speed": -1e300}]})", {"'speed'", "from -1000000"}},
        {R"({"name": "X", "components": [{"type": "TestCreature", "mood": "Sleepy"}]})", {"'mood'", "Calm, Angry"}},
        // Objects whose reading stopped part way, with references still to resolve (found by fuzzing).
        {R"({"name": "X", "components": [{"type": "TestCreature", "status": "s"}], "children": 3})",
         {"object 'X'", "'children'", "expected an array"}},
        {R"({"name": "X", "children": [{"name": "kid", "components": [{"type": "TestCreature", "status": "s"}],
             "children": {"a": 1}}]})",
         {"object 'X/kid'", "'children'", "expected an array"}},
        {R"({"name": "X", "components": [{"type": "NoSuchKind"}]})", {"unknown component type 'NoSuchKind'"}},
        {R"({"name": "X", "components": [{"type": "TestCreature", "status": "missing/child"}]})",
         {"'status'", "no child 'missing/child'"}},
        {R"({"name": "X", "colour": 3})", {"'colour'", "no such object member"}},
        {R"({"name": "X", "components": [{"type": "TestCreature", "other": "Prefabs/Nope"}]})",
         {"'other'", "Prefabs/Nope"}},
        {R"({"name": "X", "components": [{"type": "TestCreature", "other": "Prefabs/T/Plain"}]})",
         {"'other'", "template 'Prefabs/T/Plain' has no TestCreature on its root"}},
        {R"({"name": "X", "components": [ {"type": "TestCreature",, } ]})", {"Prefabs/Bad/X", "malformed JSON"}},
    };
    // Plain must exist, or the row that refers to it would fail for a missing template instead of
    // a missing TestCreature.
    WriteAsset("Prefabs/T/Plain.json", R"({"name": "Plain"})");
    for (auto& c : cases) {
        // The rows share one path, so each load has to read the new text and not answer from the
        // rejected one before.
        WriteAsset("Prefabs/Bad/X.json", c.json);
        EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Bad/X")) << c.json;
        for (auto& m : c.mentions)
            EXPECT_NE(Resources::LastError().find(m), std::string::npos)
                << "'" << m << "' missing from: " << Resources::LastError();
    }
    // A rejection must reach the log as well as LastError.
    EXPECT_TRUE(Log::Contains("template rejected"));
}

// A reference typed by a base class, or by a registered name, accepts any
// root of that family; a wrong root is named with file, object and field.
TEST_F(TemplateTest, TypedReferencesCheckTheRootByBaseAndByName) {
    WriteAsset("Prefabs/T/Bird.json", R"({"name": "Bird", "components": [{"type": "TestBird"}]})");
    WriteAsset("Prefabs/T/Rock.json", R"({"name": "Rock", "components": [{"type": "TestRock"}]})");
    struct Case {
        // The one TestKeeper field that the file fills in; the others are left out of it.
        const char* field;
        const char* target;
        const char* error;  // null: loads
    };
    // The bird passes both by base and by name because it derives from TestAnimal. The unicorn row
    // fails on the name itself, so its error speaks of the registration and not of the bird.
    const Case cases[] = {
        {"pet", "Prefabs/T/Bird", nullptr},
        {"pet", "Prefabs/T/Rock", "field 'pet': template 'Prefabs/T/Rock' has no TestAnimal on its root"},
        {"petByName", "Prefabs/T/Bird", nullptr},
        {"petByName", "Prefabs/T/Rock", "field 'petByName': template 'Prefabs/T/Rock' has no TestAnimal on its root"},
        {"rockByName", "Prefabs/T/Rock", nullptr},
        {"rockByName", "Prefabs/T/Bird", "field 'rockByName': template 'Prefabs/T/Bird' has no TestRock on its root"},
        {"unicorn", "Prefabs/T/Bird", "field 'unicorn': no component or base class is registered as TestUnicorn"},
    };
    for (const auto& c : cases) {
        // The keeper sits on a child, so the error has to give the path 'Zoo/pen' and not just the
        // name of the root. The file is rewritten on each pass, and a pass that loaded must not
        // hide the next one's text.
        WriteAsset("Prefabs/Bad/Zoo.json", std::string(R"({"name": "Zoo", "children": [{"name": "pen", "components": [
            {"type": "TestKeeper", ")") + c.field +
                                               R"(": ")" + c.target + R"("}]}]})");
        auto tpl = Resources::LoadTemplate("Prefabs/Bad/Zoo");
        std::string where = std::string(c.field) + " -> " + c.target;
        if (!c.error) {
            ASSERT_TRUE(tpl) << where << ": " << Resources::LastError();
            // Prototype is the template's own tree, so the reference can be looked at without
            // making a copy.
            const auto* keeper = tpl->Prototype().Find("pen")->GetComponent<TestKeeper>();
            // Only pet is followed to its target. For the fields typed by name, loading without an
            // error is the whole check.
            if (std::string(c.field) == "pet") {
                EXPECT_NE(keeper->pet.Get(), nullptr) << where;
            }
            continue;
        }
        EXPECT_FALSE(tpl) << where;
        for (const char* m : {"Prefabs/Bad/Zoo", "object 'Zoo/pen', component TestKeeper", c.error})
            EXPECT_NE(Resources::LastError().find(m), std::string::npos)
                << "'" << m << "' missing from: " << Resources::LastError();
    }
}

// One load names every error of the file, each with its object and field, and
// a required field that is missing is one of them.
TEST_F(TemplateTest, EveryErrorOfAFileIsReportedAtOnce) {
    // Seven faults are planted: colour, hpMax, mood, the missing Item, NoSuchKind, and the
    // position and status of kid. They sit at several depths, so reading has to carry on past each
    // one to find the next.
    WriteAsset("Prefabs/Bad/Many.json", R"({"name": "Many", "colour": 1,
      "components": [{"type": "TestCreature", "hpMax": "x", "speed": 2, "mood": "Sleepy", "Rewards": [{"Num": 1}]},
                     {"type": "NoSuchKind"}],
      "children": [{"name": "kid", "position": "here", "components": [{"type": "TestCreature", "status": "gone"}]},
                   {"name": "fine", "components": [{"type": "TestCreature", "hpMax": 2}]}]})");
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Bad/Many"));
    const std::string& e = Resources::LastError();
    for (const char* m : {"object 'Many', field 'colour': no such object member", "'hpMax': expected a number",
                          "'mood': expected one of", "'Rewards[0].Item': missing (the field is required)",
                          "unknown component type 'NoSuchKind'", "object 'Many/kid', field 'position'",
                          "object 'Many/kid', component TestCreature, field 'status': no child 'gone'"})
        EXPECT_NE(e.find(m), std::string::npos) << "'" << m << "' missing from:\n" << e;
    // Seven messages joined by line breaks hold six breaks. Any other count means that an error
    // was lost, added or reported twice.
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 6) << e;
    EXPECT_EQ(e.find("speed"), std::string::npos) << "a good field is no error";
}

TEST_F(TemplateTest, MissingTemplateIsNullWithoutCrash) {
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Nowhere"));
    // A path that climbs up with .. is answered like a missing file, with no template and no
    // exception.
    EXPECT_FALSE(Resources::LoadTemplate("../../etc/passwd"));
    EXPECT_TRUE(Resources::Resolve("../x", {".json"}).empty());
}

// Reading a resource finds the file Resolve names, in root order, passing
// over a folder or a pipe of that name without waiting on it.
TEST_F(TemplateTest, ResourceFilesAreReadFromTheFileResolveFinds) {
    namespace fs = std::filesystem;
    // Two roots, searched in the order given to SetRoots below: first, then second. The files are
    // laid out so that the right one is sometimes only in the second.
    const fs::path a = tmp_ / "first", b = tmp_ / "second";
    // The parent folders are made first, since ofstream does not create them and would fail
    // without a word.
    auto put = [](const fs::path& f, const std::string& text) {
        fs::create_directories(f.parent_path());
        std::ofstream(f, std::ios::binary) << text;
    };
    put(b / "Data/One.json", "one");
    // A folder with the name of the wanted file. The search must pass it and go on to the real
    // file in the second root.
    fs::create_directories(a / "Data/Two.json");
    put(b / "Data/Two.json", "two");
    fs::create_directories(a / "Data");
    // Opening a pipe for reading normally blocks until a writer opens it too, and none does here.
    // A reader that opened it before looking at what it is would hang the test.
    ASSERT_EQ(::mkfifo((a / "Data/Three.json").c_str(), 0600), 0);
    put(b / "Data/Three.json", "three");
    // The file has 10000 + 3 = 10003 bytes, more than the 4096 its row asks for, so its end must
    // not show up in the bytes read.
    put(a / "Data/Four.svg", std::string(10000, 'x') + "end");
    Resources::SetRoots({a, b});
    // max is the limit handed to Read, while size is the length of the whole file whatever that
    // limit. An empty file path means that nothing should be found.
    struct Case {
        const char* path;
        std::vector<std::string> extensions;
        size_t max;
        fs::path file;
        std::string bytes;
        std::uint64_t size;
    } cases[] = {
        {"Data/One", {".json"}, SIZE_MAX, b / "Data/One.json", "one", 3},
        {"Data/Two", {".json"}, SIZE_MAX, b / "Data/Two.json", "two", 3},
        {"Data/Three", {".json"}, SIZE_MAX, b / "Data/Three.json", "three", 5},
        {"Data/Four", {".png", ".svg"}, 4096, a / "Data/Four.svg", std::string(4096, 'x'), 10003},
        {"Data/Five", {".json"}, SIZE_MAX, {}, "", 0},
        {"../first/Data/One", {".json"}, SIZE_MAX, {}, "", 0},
    };
    for (const Case& c : cases) {
        auto got = Resources::Read(c.path, c.extensions, c.max);
        EXPECT_EQ(got.path, c.file) << c.path;
        // Read and Resolve have to agree on the file, or a caller could name one path and hold the
        // content of another.
        EXPECT_EQ(got.path, Resources::Resolve(c.path, c.extensions)) << c.path;
        EXPECT_EQ(got.readable, !c.file.empty()) << c.path;
        // For Four the bytes stop at 4096 while the size still says 10003, so a caller can tell
        // that the content was cut.
        EXPECT_EQ(got.bytes, c.bytes) << c.path;
        EXPECT_EQ(got.size, c.size) << c.path;
    }
}

TEST_F(TemplateTest, NestedTemplateWithOverrides) {
    WriteAsset("Prefabs/T/Inner.json", R"({"name": "Inner", "components": [{"type": "TestCreature", "hpMax": 2}]})");
    // Both children nest Inner. The components entry of left names a type that Inner already has,
    // so it changes that component's hpMax from 2 to 5; right has no entry and must keep 2, which
    // shows that the shared Inner was not touched.
    WriteAsset("Prefabs/T/Outer.json", R"({"name": "Outer", "children": [
        {"template": "Prefabs/T/Inner", "name": "left", "position": [-1, 0],
         "components": [{"type": "TestCreature", "hpMax": 5}]},
        {"template": "Prefabs/T/Inner", "name": "right"}]})");
    auto tpl = Resources::LoadTemplate("Prefabs/T/Outer");
    ASSERT_TRUE(tpl) << Resources::LastError();
    GameObject* g = GameObject::Instantiate(*tpl);
    EXPECT_EQ(g->Find("left")->GetComponent<TestCreature>()->hpMax, 5);
    EXPECT_EQ(g->Find("right")->GetComponent<TestCreature>()->hpMax, 2);
    // A member written beside 'template', such as position, applies to the root of the nested
    // object.
    EXPECT_FLOAT_EQ(g->Find("left")->transform().localPosition().x, -1);
}

// A template is compiled once: copies need neither its file nor its JSON,
// and references land in their own copy even among objects of one name.
TEST_F(TemplateTest, CopiesComeFromTheCompiledTemplateWithReferencesKeptApart) {
    // The path 'body' is meant within Slot itself. Rack nests Slot twice and so gets two children
    // named slot with a body in each; a search by name from Rack's root could hand both references
    // the same body.
    WriteAsset("Prefabs/T/Slot.json", R"({"name": "slot", "components": [{"type": "TestCreature", "status": "body",
        "Rewards": [{"Item": "Mucus", "Num": 2}]}], "children": [{"name": "body"}]})");
    WriteAsset("Prefabs/T/Rack.json", R"({"name": "Rack", "children": [
        {"template": "Prefabs/T/Slot"}, {"template": "Prefabs/T/Slot", "active": false,
         "components": [{"type": "TestCreature", "hpMax": 4, "mood": "Angry"}]}]})");
    auto tpl = Resources::LoadTemplate("Prefabs/T/Rack");
    ASSERT_TRUE(tpl) << Resources::LastError();
    // Both files go after the load and before the first copy, so a copy that still went to disk
    // would fail.
    std::filesystem::remove(Resources::Resolve("Prefabs/T/Rack", {".json"}));
    std::filesystem::remove(Resources::Resolve("Prefabs/T/Slot", {".json"}));
    // The second round shows that making a copy leaves the template fit for another.
    for (int copy = 0; copy < 2; ++copy) {
        GameObject* g = GameObject::Instantiate(*tpl);
        ASSERT_EQ(g->Children().size(), 2u);
        for (auto& slot : g->Children()) {
            auto* c = slot->GetComponent<TestCreature>();
            ASSERT_NE(c, nullptr);
            // The comparison starts from the slot object in hand and not from its name, so each
            // reference is held against the body of its own slot.
            EXPECT_EQ(c->status.Get(), slot->Find("body")) << "copy " << copy;
            ASSERT_EQ(c->Rewards.size(), 1u);
            EXPECT_EQ(c->Rewards[0].Item, "Mucus");
        }
        // This slot overrides hpMax and mood only. The status and Rewards checked in the loop
        // above had to survive from Slot beneath the override.
        auto* second = g->Children()[1]->GetComponent<TestCreature>();
        EXPECT_EQ(second->hpMax, 4);
        EXPECT_EQ(second->mood, Mood::Angry);
        EXPECT_FALSE(g->Children()[1]->activeSelf());
    }
}

TEST_F(TemplateTest, AsyncSceneLoadCompletesAndKeptObjectSurvives) {
    WriteAsset("Scenes/Next.json", R"({"objects": [{"name": "Thing", "components": [{"type": "TestCreature"}]}]})");
    GameObject* keep = GameObject::Create("keep");
    keep->tag = "Keep";
    GameObject::DontDestroyOnLoad(keep);
    // A Ref turns empty once its object is destroyed, which lets the test see the old scene go. A
    // raw pointer would dangle and could not be tested.
    Ref<GameObject> old(GameObject::Create("old"));
    auto op = World::LoadSceneAsync("Next");
    int frames = 0;
    // The number of frames a load takes is left open; the limit of 10 keeps a load that never
    // completes from hanging the test.
    while (!op->isDone() && frames < 10) {
        Engine::Instance().Frame(0.02);
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(World::ActiveScene()->name(), "Next");
    EXPECT_NE(World::ActiveScene()->Find("Thing"), nullptr);
    EXPECT_FALSE(old);
    // The same pointer must come back by its tag, so the kept object itself was carried over and
    // not replaced by a copy.
    EXPECT_EQ(GameObject::FindWithTag("Keep"), keep);
}

TEST_F(TemplateTest, AsyncLoadWaitsForActivation) {
    WriteAsset("Scenes/Next.json", R"({"objects": []})");
    auto op = World::LoadSceneAsync("Next");
    // This has to be set before the first frame runs, or the scene could be activated before the
    // hold is in place.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) Engine::Instance().Frame(0.02);
    EXPECT_FALSE(op->isDone());
    // Progress stops at 0.9 while activation is held back, even after five frames, and isDone
    // stays false until the scene is really switched.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    // Once activation is allowed, a single frame has to be enough to finish.
    Engine::Instance().Frame(0.02);
    EXPECT_TRUE(op->isDone());
}

TEST_F(TemplateTest, BadSceneIsReportedNotCrashed) {
    WriteAsset("Scenes/Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    World::LoadScene("Broken");
    // The error is read after a frame has run, which gives the requested load its turn. The
    // failure is kept as text in LastSceneError and does not reach the caller as an exception.
    Engine::Instance().Frame(0.02);
    EXPECT_NE(World::LastSceneError().find("unknown component type 'Nope'"), std::string::npos);
}

TEST_F(TemplateTest, ManyChildReferencesInOneTree) {
    // Each reference once cost twice the one before it; 120 would never load.
    nlohmann::json j = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    // The children c0 to c119 each hold one reference, 120 in all. If the cost doubled with each
    // one, the last alone would take 2^119 times as long as the first.
    for (int i = 0; i < 120; ++i)
        j["children"].push_back(
            {{"name", "c" + std::to_string(i)}, {"components", {{{"type", "TestCreature"}, {"status", "."}}}}});
    WriteAsset("Prefabs/T/Many.json", j.dump());
    auto tpl = Resources::LoadTemplate("Prefabs/T/Many");
    ASSERT_TRUE(tpl) << Resources::LastError();
    GameObject* g = GameObject::Instantiate(*tpl);
    // The path "." names the template's root and not the child that holds the field, so even the
    // last child's reference has to be g.
    EXPECT_EQ(g->Find("c119")->GetComponent<TestCreature>()->status.Get(), g);
}
