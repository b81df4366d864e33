#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/backend/PngPixels.h"
#include "tests/support/GamePaths.h"

namespace fs = std::filesystem;

// Every automation script under tests/fixtures (the README's screenshots, the
// profile battle) runs through the real executable on a fresh data folder and
// writes every picture it names. A change of the fill, the tutorial or a
// screen that leaves a script's chains or clicks behind shows up here, not
// the next time someone remakes the screenshots.
namespace {

std::vector<std::string> FixtureScripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SourceRoot() / "tests/fixtures"))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Scripts that photograph a camp in progress start from the folder the
// campsave tool makes (their header says so).
bool NeedsCampSave(const fs::path& script) {
    std::ifstream in(script);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("#", 0) == 0 && line.find("campsave") != std::string::npos) return true;
    return false;
}

// The files a script's `shot` lines write, relative to where it runs.
std::vector<std::string> ShotsOf(const fs::path& script) {
    std::vector<std::string> shots;
    std::ifstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string command, file;
        if (words >> command >> file && command == "shot") shots.push_back(file);
    }
    return shots;
}

class FixtureScriptsTest : public testing::TestWithParam<std::string> {};

TEST_P(FixtureScriptsTest, RunsToTheEndOnAFreshDataFolderAndWritesItsPictures) {
    fs::path script = SourceRoot() / "tests/fixtures" / (GetParam() + ".txt");
    fs::path dir = fs::temp_directory_path() / ("liuyan-fixture-" + GetParam() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "docs/screenshots");
    if (NeedsCampSave(script)) {
        fs::path campsave = GameBinary().parent_path() / "tools/campsave/campsave";
        std::string make = "'" + campsave.string() + "' '" + (dir / "data").string() + "' > '" +
                           (dir / "campsave.log").string() + "' 2>&1";
        ASSERT_EQ(std::system(make.c_str()), 0) << std::ifstream(dir / "campsave.log").rdbuf();
    }
    std::string cmd = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + GameBinary().string() +
                      "' --headless --data '" + (dir / "data").string() + "' --script '" + script.string() +
                      "' > run.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << std::ifstream(dir / "run.log").rdbuf();
    for (const auto& shot : ShotsOf(script)) {
        PngPixels png = PngPixels::Load(dir / shot);
        EXPECT_TRUE(png.Ok()) << shot << ": " << png.error;
        EXPECT_EQ(png.width, 1080) << shot;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FixtureScriptsTest, testing::ValuesIn(FixtureScripts()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
