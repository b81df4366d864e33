/*
 * Follows a picture from asset file to draw command. The tests write small files, load them by
 * path without the extension, and read back the size, the sprite a template refers to, or the
 * commands that FrameBuilder::Build puts in a RenderList. Each test creates its own files and
 * objects, and the fixture clears the sprite cache in SetUp, so a path can be used again with
 * another size.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace eng;

class SpriteTest : public RenderFixture {};

TEST_F(SpriteTest, NaturalSizeComesFromTheFile) {
    struct Case {
        const char* name;
        std::string svg;
        float w, h;
    };
    // The rows cover which size wins: explicit width and height beat the 10 x 10 viewBox in the
    // first, a px suffix and either quote style are accepted, and the viewBox counts only when the
    // size is absent or a percentage. Its numbers may be split by spaces or commas.
    const Case cases[] = {
        {"Both", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="128" height="64">)", 128, 64},
        {"Pixels", R"(<svg width="400px" height='140px' xmlns="http://www.w3.org/2000/svg">)", 400, 140},
        {"ViewBoxOnly", R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 32">)", 48, 32},
        {"PercentFallsBackToViewBox", R"(<svg width="100%" height="100%" viewBox="0,0,20,30">)", 20, 30},
    };
    for (auto& c : cases) {
        // The rows hold only the opening tag, so the closing one is added here.
        WriteAsset(std::string("Sprites/") + c.name + ".svg", c.svg + "</svg>");
        auto s = Sprite::Load(std::string("Sprites/") + c.name);
        ASSERT_TRUE(s) << c.name;
        EXPECT_FLOAT_EQ(s->width(), c.w) << c.name;
        EXPECT_FLOAT_EQ(s->height(), c.h) << c.name;
    }
    // A PNG's size is in its header.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x50\x08\x06\0\0\0", 29);
    // The data stops after 29 bytes, before any pixels, so loading has to succeed from the header
    // alone.
    WriteAsset("Sprites/Photo.png", png);
    auto p = Sprite::Load("Sprites/Photo");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->format(), Sprite::Format::Png);
    EXPECT_FLOAT_EQ(p->width(), 300);
    EXPECT_FLOAT_EQ(p->height(), 80);
    // At 100 pixels per world unit, 300 x 80 pixels give 3 x 0.8 units.
    EXPECT_EQ(p->WorldSize(), (Vec2{3, 0.8f}));
    EXPECT_FALSE(Sprite::Load("Sprites/Nothing"));
}

TEST_F(SpriteTest, TemplatesNameSpritesByPathAndAMissingOneIsAnErrorNamingTheField) {
    WriteSquare("Sprites/Gem", 128);
    WriteAsset("Prefabs/Good.json",
               R"({"name": "Gem", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Gem"}]})");
    WriteAsset("Prefabs/Bad.json",
               R"({"name": "Gem", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Gme"}]})");
    auto good = Resources::LoadTemplate("Prefabs/Good");
    ASSERT_TRUE(good);
    auto* sr = good->Get<SpriteRenderer>();
    ASSERT_TRUE(sr && sr->sprite);
    EXPECT_EQ(sr->sprite->Path(), "Sprites/Gem");
    // Serializing writes the path string back, not the loaded picture, so a template survives a
    // round trip.
    EXPECT_EQ(TemplateReader::Serialize(good->Prototype())["components"][0]["sprite"], "Sprites/Gem");

    // The misspelled sprite fails the whole template instead of leaving a renderer with no
    // picture.
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Bad"));
    const std::string& err = Resources::LastError();
    // The message must name the template, the field and the missing path, enough to find the typo
    // from the text alone.
    EXPECT_NE(err.find("Prefabs/Bad"), std::string::npos) << err;
    EXPECT_NE(err.find("'sprite'"), std::string::npos) << err;
    EXPECT_NE(err.find("Sprites/Gme"), std::string::npos) << err;
}

TEST_F(SpriteTest, DrawCommandLandsWhereTheCameraShowsTheObject) {
    WriteSquare("Sprites/Box", 100);  // one world unit
    Camera* cam = MakeCamera({1, 1, -10});
    auto* g = GameObject::Create("box");
    g->transform().SetPosition({2, -3, 0});
    g->transform().SetLocalScale({2, 1, 1});
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->SetSprite("Sprites/Box");
    sr->flipX = true;
    sr->color = {1, 0.5f, 0.5f, 0.75f};

    RenderList list;
    FrameBuilder::Build(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCmd& c = list.commands[0];
    EXPECT_FALSE(c.canvas);
    EXPECT_TRUE(c.flipX);
    EXPECT_EQ(c.color, sr->color);
    // The 1 x 1 box scaled to 2 x 1 around (2, -3) spans x 1..3 and y -3.5..-2.5. Corner 0 is the
    // lower left and corner 2 the upper right; flipX stays a flag and does not swap them.
    EXPECT_EQ(c.corners[0], (Vec2{1, -3.5f}));
    EXPECT_EQ(c.corners[2], (Vec2{3, -2.5f}));
    // 100 screen units per world unit at the default size: (2 - 1, -3 - 1) from the centre.
    Vec2 mid = list.view.WorldToScreenPoint((c.corners[0] + c.corners[2]) * 0.5f);
    EXPECT_NEAR(mid.x, 540 + 100, 1e-3);
    EXPECT_NEAR(mid.y, 960 - 400, 1e-3);
    // Compared exactly, without a tolerance: the view stored in the list and the camera itself
    // must compute the same point.
    EXPECT_EQ(cam->WorldToScreenPoint({2, -3, 0}).xy(), mid);

    // Turning the object turns the quad.
    g->transform().SetLocalRotation(90);
    // The same list is used again, so Build has to replace the old command; if it appended, index
    // 0 would still hold the unturned quad.
    FrameBuilder::Build(list);
    // A quarter turn counterclockwise takes corner 0's offset from the centre, (-1, -0.5), to
    // (0.5, -1), which lands at (2.5, -4).
    EXPECT_NEAR(list.commands[0].corners[0].x, 2.5f, 1e-5);
    EXPECT_NEAR(list.commands[0].corners[0].y, -4.f, 1e-5);
}

TEST_F(SpriteTest, HiddenThingsAreNotDrawn) {
    WriteSquare("Sprites/Box", 100);
    auto add = [](const std::string& name, GameObject* parent) {
        auto* g = GameObject::Create(name, parent);
        g->AddComponent<SpriteRenderer>()->SetSprite("Sprites/Box");
        return g;
    };
    auto* shown = add("shown", nullptr);
    auto* inactive = add("inactiveParent", nullptr);
    inactive->SetActive(false);
    add("childOfInactive", inactive);
    add("disabled", nullptr)->GetComponent<SpriteRenderer>()->SetEnabled(false);
    // Still active and enabled; zero alpha alone is enough to leave it out.
    add("transparent", nullptr)->GetComponent<SpriteRenderer>()->color.a = 0;
    auto* kept = add("kept", nullptr);
    GameObject::DontDestroyOnLoad(kept);

    RenderList list;
    FrameBuilder::Build(list);
    std::vector<const Component*> drawn;
    for (auto& c : list.commands) drawn.push_back(c.source);
    // Of six objects two remain. The kept one shows that moving to the persistent scene does not
    // hide it, and it comes after the active scene's object.
    EXPECT_EQ(drawn, (std::vector<const Component*>{shown->GetComponent<SpriteRenderer>(),
                                                    kept->GetComponent<SpriteRenderer>()}));
}
