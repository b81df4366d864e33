/*
 * Compares the board cells that AttackMapsScript::MarkedCells returns for an attack shape, range
 * and origin with hand-written lists. The fixture fixes the board at 7 by 7 through the shared
 * Global fields before a test and restores the defaults afterwards, so the coordinates hold and
 * later tests see no change. One test checks exact lists, the other sweeps the whole board for
 * bounds.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/common/Global.h"
#include "game/presentation/AttackMapsScript.h"
#include "tests/support/EngineFixture.h"

namespace {

using MapType = AttackMapType;
using MapCell = std::pair<int, int>;

class AttackMapCellsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Global::ResetToDefaults();
        Global::BattleXNum = 7;
        Global::BattleYNum = 7;
    }
    void TearDown() override {
        Global::ResetToDefaults();
        EngineFixture::TearDown();
    }
};

struct CellCase {
    const char* name;
    MapType type;
    int range, x, y;
    std::vector<MapCell> expected;  // in drawing order
};

TEST_F(AttackMapCellsTest, MarksTheCellsOfEachShapeInOrder) {
    // Cells off the board are dropped, not clamped: a range-2 cross at (1, 6) loses (-1, 6), (1,
    // 7) and (1, 8), which leaves five cells. The vectors are compared element by element, so a
    // changed drawing order fails too.
    const CellCase cases[] = {
        {"cross in a corner", MapType::Cross, 1, 0, 0, {{1, 0}, {0, 1}}},
        {"cross in the middle: row then column", MapType::Cross, 1, 3, 3, {{2, 3}, {4, 3}, {3, 2}, {3, 4}}},
        {"cross of range 2 at an edge", MapType::Cross, 2, 1, 6, {{0, 6}, {2, 6}, {3, 6}, {1, 4}, {1, 5}}},
        {"square on an edge", MapType::Square, 1, 3, 0, {{2, 0}, {2, 1}, {3, 1}, {4, 0}, {4, 1}}},
        {"diagonals", MapType::Cross45, 1, 3, 3, {{2, 2}, {2, 4}, {4, 2}, {4, 4}}},
        {"diagonals in a corner", MapType::Cross45, 2, 6, 6, {{4, 4}, {5, 5}}},
        {"down line stops at row 0", MapType::DownLine, 3, 2, 1, {{2, 0}}},
        {"down line", MapType::DownLine, 2, 2, 5, {{2, 4}, {2, 3}}},
        {"equal range marks nothing", MapType::EqualRange, 3, 3, 3, {}},
    };
    for (auto& c : cases) EXPECT_EQ(AttackMapsScript::MarkedCells(c.type, c.range, c.x, c.y), c.expected) << c.name;
}

TEST_F(AttackMapCellsTest, NeverMarksTheOwnCellOrLeavesTheBoard) {
    for (MapType t : {MapType::Cross, MapType::Cross45, MapType::Square, MapType::DownLine})
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y)
                for (auto [cx, cy] : AttackMapsScript::MarkedCells(t, 3, x, y)) {
                    EXPECT_FALSE(cx == x && cy == y);
                    EXPECT_TRUE(cx >= 0 && cx < 7 && cy >= 0 && cy < 7);
                }
}

}  // namespace
