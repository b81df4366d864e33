#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/camp/CampContentCheck.h"
#include "tests/support/EngineFixture.h"

namespace {

class CampContentCheckTest : public EngineFixture, public ::testing::WithParamInterface<int> {};

// The content check: every cost entry asks for at least one material. Such a
// template still loads (the dialogs skip the entry), the validator names it.
TEST_P(CampContentCheckTest, ACostEntryNeedsACountOfAtLeastOne) {
    const int num = GetParam();
    WriteAsset("Data/Building/Shed.json", R"({"name": "Shed", "components": [{"type": "Building",
        "BuildingKey": "Shed", "materials": [{"material": "Data/Item/Material/Wood", "num": 2},
        {"material": "Data/Item/Material/Stone", "num": )" +
                                              std::to_string(num) + "}]}]}");
    ASSERT_NE(eng::Resources::LoadTemplate("Data/Building/Shed"), nullptr);
    auto problems = CampContentCheck::CheckCosts({"Data/Building/Shed", "Data/Building/Cabin"});
    if (num >= 1) {
        EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("Data/Building/Shed: field 'materials', entry 2"), std::string::npos) << problems[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CampContentCheckTest, ::testing::Values(-2, 0, 1, 5));

}  // namespace
