#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/inhabitants/enemies/EnemyBase.h"
#include "tests/game/battle/BattleTestKit.h"

// Boards with the real monster templates. Rows are drawn as in the battle
// kit (top row first); a letter of `monsters` places that monster's template
// from "Prefabs/Battle/Enemies/" (or a full path) after the rest of the board.
class EnemyFixture : public BattleFixture {
protected:
    using Legend = std::map<char, std::string>;

    // A w x h picture filled with `fill`.
    static std::vector<std::string> Grid(int w, int h, char fill = 'B');
    // Sets cell (x, y) of a picture drawn top row first.
    static void Put(std::vector<std::string>& rows, int x, int y, char c);

    void BuildWith(std::vector<std::string> rows, const Legend& monsters);
    EnemyBase* Born(const std::string& key, int x, int y);
    template <class T = EnemyBase>
    T* Monster(int x, int y) const {
        return dynamic_cast<T*>(At(x, y));
    }
    // Runs one monsters' turn until every actor has reported; false when it
    // did not end within 30 s of play.
    bool Turn();
    int PieceHp() const { return board->Player ? board->Player->HP() : -1; }
};
