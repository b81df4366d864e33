/*
 * Works out which cells an object threatens, draws markers on them and shows the object's weak
 * side. Init takes the cells from MarkedCells, which needs no scene objects, and ends by calling
 * LoadWeaknessShow for the label.
 */
#include "game/presentation/AttackMapsScript.h"

#include <cstdlib>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/presentation/BattleCore.h"
#include "game/progress/Local.h"

std::vector<std::pair<int, int>> AttackMapsScript::MarkedCells(MapType type, int R, int X, int Y) {
    std::vector<std::pair<int, int>> cells;
    // Drops cells off the board and the centre itself, so the shapes below need not care about
    // edges. A Cross of range 1 at (0, 0) keeps just (1, 0) and (0, 1).
    auto add = [&](int x, int y) {
        if (x < 0 || x >= Global::BattleXNum || y < 0 || y >= Global::BattleYNum) return;
        if (x == X && y == Y) return;
        cells.emplace_back(x, y);
    };
    switch (type) {
        case MapType::Cross:
            for (int d = -R; d <= R; ++d)
                if (d != 0) add(X + d, Y);
            for (int d = -R; d <= R; ++d)
                if (d != 0) add(X, Y + d);
            break;
        case MapType::Cross45:
            // Equal distances on both axes pick out the diagonals: range 2 gives at most 8 cells.
            for (int dx = -R; dx <= R; ++dx)
                for (int dy = -R; dy <= R; ++dy)
                    if (std::abs(dx) == std::abs(dy) && dx != 0) add(X + dx, Y + dy);
            break;
        case MapType::Square:
            // The centre is left to add to reject, so range 1 gives at most 8 cells.
            for (int dx = -R; dx <= R; ++dx)
                for (int dy = -R; dy <= R; ++dy) add(X + dx, Y + dy);
            break;
        // Marks no cells; Init then shows the weakness label alone.
        case MapType::EqualRange:
            break;
        case MapType::DownLine:
            // Runs down from the cell below and stops at row 0: from Y = 2 with range 5 it marks
            // rows 1 and 0.
            for (int k = 1; k <= R && Y - k >= 0; ++k) add(X, Y - k);
            break;
    }
    return cells;
}

void AttackMapsScript::Init(MapType type, int Range, ObjectBase* obj) {
    if (!obj) return;
    eng::Vec3 origin = obj->transform().position();
    int X = obj->BattlePosX(), Y = obj->BattlePosY();
    for (auto [x, y] : MarkedCells(type, Range, X, Y)) {
        // Cells are placed relative to the object's present world position, so it should stand on
        // its own cell when this runs.
        eng::Vec3 at = origin + eng::Vec3(Global::BattleBlockSplit * (x - X), Global::BattleBlockSplit * (y - Y), 0);
        // The slot is created before the icon for a cell, and either may be missing from the
        // template.
        for (auto* tpl : {&slotPrefab, &iconPrefab}) {
            if (!tpl->tpl) continue;
            auto* cell = eng::GameObject::Instantiate(*tpl->tpl, gameObject());
            cell->transform().SetPosition(at);
            cell->transform().SetLocalScale({0.6f, 0.6f, 0});
            cell->SetActive(true);
        }
    }
    LoadWeaknessShow(obj);
}

void AttackMapsScript::LoadWeaknessShow(ObjectBase* obj) {
    auto* info = weaknessInfo.Get();
    if (!info) return;
    // An object without life has no weak side, so its label is hidden. A null obj ends here too,
    // before it is dereferenced.
    auto* life = dynamic_cast<ILife*>(obj);
    if (!life) {
        info->SetActive(false);
        return;
    }
    info->transform().SetPosition(obj->transform().position());
    auto* icon = weaknessIcon.Get();
    auto* text = weaknessText.Get();
    switch (life->Weakness()) {
        case WeaknessEnum::Down:
            info->SetActive(true);
            // Turned over about x: the arrow points down.
            if (icon) icon->flipY = true;
            if (text) text->SetText(Local::GetUILocal(UIText::WeaknessDown));
            break;
        case WeaknessEnum::Up:
            info->SetActive(true);
            // Set explicitly, so that an arrow turned by an earlier call points up again.
            if (icon) icon->flipY = false;
            if (text) text->SetText(Local::GetUILocal(UIText::WeaknessUp));
            break;
        default:
            info->SetActive(false);
            break;
    }
}

void AttackMapsScript::Fields(eng::FieldIO& io) {
    io("slotPrefab", slotPrefab)("iconPrefab", iconPrefab)("weaknessInfo", weaknessInfo)("weaknessIcon", weaknessIcon)(
        "weaknessText", weaknessText);
}

LIUYAN_COMPONENT(AttackMapsScript)
