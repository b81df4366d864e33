#pragma once
#include "engine/core/Math.h"

// What those outside the battle may ask of the board: the screen, the bots,
// the script commands and the tests. Everything else goes through
// BattleManager's operations.
class BoardView {
public:
    // The world position of a cell's centre.
    virtual eng::Vec3 CellWorldPosition(int x, int y) const = 0;
    // True when some chain from the piece would collect a gem or hurt
    // something (also when there is no piece).
    virtual bool HasUsefulMove() const = 0;

protected:
    BoardView() = default;
    BoardView(const BoardView&) = default;
    BoardView& operator=(const BoardView&) = default;
    ~BoardView() = default;
};
