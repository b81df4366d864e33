/*
 * Builds small device folders under the temp directory and checks which entries HasGpuDevice takes
 * as a sign of a GPU. The root is a parameter, so the result does not depend on the machine's own
 * devices.
 */
#include "engine/backend/RendererChoice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

using namespace eng;

TEST(RendererChoiceTest, OnlyAGraphicsDeviceNodeMeansAGpu) {
    const auto root = std::filesystem::temp_directory_path() / ("liuyan-dev-" + std::to_string(::getpid()));
    const struct {
        const char* name;
        std::vector<std::string> files;  // folders end in '/'
        bool gpu;
    } cases[] = {
        {"no dri folder (a container, a virtual display)", {}, false},
        {"an empty dri folder", {"dri/"}, false},
        {"a render node", {"dri/renderD128"}, true},
        {"a card node only", {"dri/card0"}, true},
        {"NVIDIA's own driver", {"nvidiactl"}, true},
        {"WSL's GPU", {"dxg"}, true},
        {"other devices only", {"null", "tty0", "snd/"}, false},
    };
    for (auto& c : cases) {
        // Starting from an empty root keeps a node of one case from deciding the next.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (auto& f : c.files) {
            if (f.back() == '/')
                std::filesystem::create_directories(root / f);
            else {
                // "dri/renderD128" needs its folder first; for "dxg" the parent is the root, which
                // already exists.
                std::filesystem::create_directories((root / f).parent_path());
                // The temporary stream closes at the end of the statement, so the file is complete
                // before the check.
                std::ofstream(root / f).put('x');
            }
        }
        EXPECT_EQ(HasGpuDevice(root), c.gpu) << c.name;
    }
    std::filesystem::remove_all(root);
}
