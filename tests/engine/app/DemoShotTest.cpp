/*
 * Runs the built game as a separate process on a fixture script, then judges it by the files it
 * leaves behind. The screenshot is checked by counting pixels of a colour inside small boxes,
 * which tolerates slight drawing differences. The JSON dump shows that the scripted click changed
 * the button's text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/backend/PngPixels.h"
#include "tests/support/GamePaths.h"

namespace fs = std::filesystem;

// The real executable, headless, with no display: the demonstration scene's
// screenshot shows its title text and its sprites.
TEST(DemoShotTest, HeadlessScriptWritesAPictureOfTheScene) {
    fs::path bin = GameBinary();
    ASSERT_TRUE(fs::exists(bin)) << bin << " is built with the tests";
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("liuyan-shot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + bin.string() +
                      "' --headless --data '" + (dir / "data").string() + "' --script '" +
                      (SourceRoot() / "tests/fixtures/demo_shot.txt").string() + "' > run.log 2>&1";
    // A failing assertion ends the test here, so the folder with run.log is left for inspection.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << std::ifstream(dir / "run.log").rdbuf();

    PngPixels shot = PngPixels::Load(dir / "demo_shot.png");
    ASSERT_TRUE(shot.Ok()) << shot.error;
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);
    // The title "琉岩秘窟": white glyphs across the top.
    int white = shot.Count(290, 110, 500, 160, [](PngPixels::Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; });
    EXPECT_GT(white, 3000);
    // The blue gem at world (-3.3, -4.2): screen (210, 1380) from the top.
    int blue = shot.Count(170, 1340, 80, 80, [](PngPixels::Rgb p) { return p.b > 180 && p.r < 120; });
    // The picture's centre is (540, 960) and a world unit is 100 pixels: 540 - 330 = 210, 960 +
    // 420 = 1380. The box reaches 40 pixels each way, 6400 in all.
    EXPECT_GT(blue, 1000);
    // The red gem at (1.1, -4.2).
    int red = shot.Count(610, 1340, 80, 80, [](PngPixels::Rgb p) { return p.r > 200 && p.g < 150; });
    // Likewise 540 + 110 = 650, the middle of a box from 610 to 690.
    EXPECT_GT(red, 1000);

    std::ifstream dumpFile(dir / "demo_shot.json");
    auto dump = nlohmann::json::parse(dumpFile);
    EXPECT_EQ(dump["scene"], "Demo");
    // Stays false if the canvas, the button or its label is absent from the dump.
    bool clicked = false;
    for (auto& o : dump["objects"])
        if (o["name"] == "Canvas")
            for (auto& c : o["children"])
                if (c["name"] == "Button")
                    for (auto& comp : c["children"][0]["components"])
                        if (comp["type"] == "Text") clicked = comp["text"] == "点了 1 次";
    EXPECT_TRUE(clicked) << "the scripted click went through";
    fs::remove_all(dir);
}
