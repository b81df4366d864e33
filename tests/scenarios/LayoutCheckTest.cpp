// Every dialog and screen template the game ships, laid out on the 1080 x
// 1920 reference canvas with representative texts: no text may leave its
// rectangle, run into a sibling text or lie under a sibling picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIRect.h"
#include "game/GameRegistration.h"
#include "game/common/Global.h"
#include "game/presentation/FloatingHint.h"
#include "game/presentation/InfoPlateScript.h"
#include "game/progress/Local.h"
#include "game/state/GameManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

// An upright rectangle with x0 <= x1 and y0 <= y1; both tests below depend on that order.
struct Box {
    float x0, y0, x1, y1;
    // The slack widens the outer box on every side: with a slack of 1, an x1 of 101 still fits
    // into a box that ends at 100.
    bool Inside(const Box& o, float slack) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
    // The comparisons are strict, so boxes that merely share an edge, one ending at 50 and the
    // other starting there, do not overlap.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Climbs from the object to its root and puts each parent's name in front, so the path reads from
// the root down.
std::string PathOf(const eng::GameObject* g) {
    std::string p = g->name;
    for (auto* q = g->parent(); q; q = q->parent()) p = q->name + "/" + p;
    return p;
}

// A path without an object or without a text is passed over in silence. When a child of a template
// is renamed, its path in Fills has to follow, or the long text is no longer tried.
void SetText(eng::GameObject* root, const std::string& path, const std::string& text) {
    if (auto* g = root->Find(path))
        if (auto* t = g->GetComponent<eng::Text>()) t->SetText(text);
}

// The longest texts these widgets show at run time.
const std::vector<std::pair<std::string, std::function<void(eng::GameObject*)>>>& Fills() {
    // A list of pairs and not a map, because a template may come up several times. Each entry is
    // tried on a fresh instance, so two sets of texts for one template never mix.
    static const std::vector<std::pair<std::string, std::function<void(eng::GameObject*)>>> fills = {
        {"Prefabs/Battle/UI/InfoPlate",
         [](eng::GameObject* g) {
             g->GetComponent<InfoPlateScript>()->Show({"巨型方块史莱姆", "生命 15/15", "只有连着黄色宝石才能伤害它",
                                                       "拥有多条生命，每失去一条就换一种伤害它的颜色",
                                                       "数字是能量满后还要收集的蓝色宝石数"});
         }},
        // The lose screen below full hearts: the cabin's price and what is held, or why it cannot heal yet.
        {"Prefabs/Result/LoseResult",
         [](eng::GameObject* g) {
             SetText(g, "reason", "生命值耗尽了");
             SetText(g, "cabinOffer/price", "999");
             SetText(g, "cabinOffer/held", "持有 9999");
         }},
        {"Prefabs/Result/LoseResult",
         [](eng::GameObject* g) {
             SetText(g, "reason", "生命值耗尽了");
             // The heal and the price are hidden then.
             SetText(g, "cabinOffer/heal", "");
             SetText(g, "cabinOffer/note", "疗愈中心还没有建成");
         }},
        {"Prefabs/Result/RewardTile",
         [](eng::GameObject* g) {
             SetText(g, "num", "+99");
             SetText(g, "name", "蝙蝠翅膀");
         }},
        {"Prefabs/Battle/PowerBar/SinglePowerBar", [](eng::GameObject* g) { SetText(g, "count", "99/99"); }},
        {"Prefabs/Battle/PowerBar/SinglePowerBar", [](eng::GameObject* g) { SetText(g, "count", "首领 12/12"); }},
        {"Prefabs/Battle/PowerBar/BossHpBar", [](eng::GameObject* g) { SetText(g, "count", "首领 120/120"); }},
        {"Prefabs/Battle/PowerBar/MultProgressBar",
         [](eng::GameObject* g) {
             for (const char* c : {"blue", "red", "yellow", "green"}) SetText(g, std::string(c) + "/count", "99/99");
         }},
        {"Prefabs/Battle/PowerBar/CountBar", [](eng::GameObject* g) { SetText(g, "num", "99"); }},
        {"Prefabs/Battle/UI/MaterialShow", [](eng::GameObject* g) { SetText(g, "num", "+99"); }},
        {"Prefabs/Camp/Blueprint", [](eng::GameObject* g) { SetText(g, "buildingName", "疗愈中心图纸"); }},
        {"Prefabs/Camp/BuildDialog",
         [](eng::GameObject* g) {
             SetText(g, "border/buildingname", "疗愈中心");
             SetText(g, "border/buildingDesc", "神秘的幸运物，可以试试运气");
             SetText(g, "border/btnBuild/label", "材料不足");
         }},
        {"Prefabs/Camp/CabinDialog",
         [](eng::GameObject* g) {
             SetText(g, "border/healTxt", "+9");
             SetText(g, "border/consumeTxt", "99");
         }},
        {"Prefabs/Camp/MakeMaterial", [](eng::GameObject* g) { SetText(g, "num", "99"); }},
        {"Prefabs/Camp/Material",
         [](eng::GameObject* g) {
             SetText(g, "nameTxt", "蝙蝠翅膀");
             SetText(g, "hasNum", "99");
             SetText(g, "needNum", "/ 99");
         }},
        {"Prefabs/Camp/SelectEquipment", [](eng::GameObject* g) { SetText(g, "nameTxt", "铁片剑"); }},
        {"Prefabs/Camp/SelectedDetail",
         [](eng::GameObject* g) {
             SetText(g, "baseInfo", "对普通怪物的攻击力+2");
             SetText(g, "btnEquipment/label", "卸下装备");
         }},
        {"Prefabs/Camp/WarehouseItem",
         [](eng::GameObject* g) {
             SetText(g, "back/num", "99");
             SetText(g, "nameTxt", "蝙蝠翅膀");
         }},
        {"Prefabs/Dialog/ConfigDialog",
         [](eng::GameObject* g) { SetText(g, "confirm/info", "是否退出游戏? 这将丢失本局游戏的进度"); }},
        {"Prefabs/Dialog/ConfigDialog",
         [](eng::GameObject* g) { SetText(g, "confirm/info", "是否重新开始本局游戏?"); }},
        {"Prefabs/Menu/MainBackground/ShowConsume", [](eng::GameObject* g) { SetText(g, "text", "- 99"); }},
        {"Prefabs/Battle/UI/DamageNum", [](eng::GameObject* g) { g->GetComponent<eng::Text>()->SetText("999"); }},
    };
    // Put together at the first call, not at program start, because the tutorial's texts are asked
    // of Local while it is built. Later calls return the same list, so pointers to its entries
    // stay good.
    static const std::vector<std::pair<std::string, std::function<void(eng::GameObject*)>>> all = [] {
        auto out = fills;
        // Every text the tutorial's bubble says.
        for (int i = static_cast<int>(UIText::Toturial1); i <= static_cast<int>(UIText::Toturial9); ++i) {
            // Each text is captured by value below, as the function runs long after this loop has
            // ended. The loop counts through the enum, so the tutorial's texts have to stay
            // consecutive in it.
            std::string text = Local::GetUILocal(static_cast<UIText>(i));
            out.emplace_back("Prefabs/Dialog/SpeechBubble", [text](eng::GameObject* g) {
                SetText(g, "bubble/text", text);
                // Check passes over whatever is drawn with an alpha of 0, so the bubble's text has
                // to be made visible to be looked at.
                g->Find("bubble/text")->GetComponent<eng::Text>()->color.a = 1;
                // The "tap" hint beside it, shown with it.
                g->Find("bubble/tap")->GetComponent<eng::Image>()->color.a = 1;
            });
        }
        return out;
    }();
    return all;
}

// Words of the game's texts that a line must never break inside.
bool BreaksAWord(const std::string& before, const std::string& after, std::string* word) {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> w = {
            "攻击力",   "游戏", "宝石", "史莱姆", "回合",   "生命",     "材料",     "能量", "连线", "怪物", "装备",
            "图纸",     "关卡", "泉水", "炸弹",   "设置",   "音量",     "存档",     "按钮", "格子", "伤害", "收集",
            "重新开始", "营地", "建造", "制作",   "铁匠铺", "疗愈中心", "琉岩秘窟", "战斗", "胜利", "失败", "蝙蝠"};
        return w;
    }();
    // Tries every inner cut of every word: the word is broken if one line ends with its head and
    // the next begins with its tail. "攻击力" is nine bytes of UTF-8, three to a character, so it is
    // cut at bytes 3 and 6; a line ending in "攻" followed by one starting with "击力" matches at 3.
    for (auto& w : words)
        for (size_t k = 1; k < w.size(); ++k) {
            // Only at character boundaries (UTF-8 lead bytes).
            if ((static_cast<unsigned char>(w[k]) & 0xC0) == 0x80) continue;
            std::string head = w.substr(0, k), tail = w.substr(k);
            // The length is compared first because the sizes are unsigned: for a line shorter than
            // the head the subtraction would wrap round to a huge offset.
            if (before.size() >= head.size() && before.compare(before.size() - head.size(), head.size(), head) == 0 &&
                after.rfind(tail, 0) == 0) {
                *word = w;
                return true;
            }
        }
    return false;
}

// Cuts at each newline and keeps empty parts, so there is always one part more than there are
// newlines: "a\n\nb" gives three, and an empty text gives one empty part.
std::vector<std::string> SplitParagraphs(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Judges a screen by the commands of one built frame and not by walking the object tree, so
// position, colour, wrapping and drawing order are those that really reach the screen.
class LayoutCheckTest : public GameSceneFixture {
protected:
    // Problems of what is on the screen canvas now, one line each.
    static std::vector<std::string> Check(const std::string& screen, size_t* checked = nullptr) {
        // One pass over the frame's commands collects the visible pictures and texts; the
        // comparisons come after it, since a picture can only be held against a text once both are
        // known.
        eng::RenderList list;
        eng::FrameBuilder::Build(list);
        struct Shown {
            const eng::Text* text;
            // The first is the space the text was given, the second the space its letters take up
            // there. Leaving the box is judged by both, overlaps by the letters alone, so two wide
            // boxes may cross as long as their words do not.
            Box rect, extent;
            std::string problem;  // how its lines break badly, if they do
        };
        std::vector<Shown> shown;
        struct Picture {
            const eng::Component* image;
            Box rect;
            size_t drawn;  // its place in the frame's order
        };
        std::vector<Picture> pictures;
        // Runs parallel to shown: entry i is the place in the frame of text i, so the two must be
        // appended together.
        std::vector<size_t> textDrawn;
        for (size_t at = 0; at < list.commands.size(); ++at) {
            const auto& c = list.commands[at];
            // Pictures that are fully transparent or have no sprite cannot hide letters. The
            // source is needed later to find the picture's parent.
            if (c.kind == eng::DrawCmd::Kind::Quad && c.canvas && c.sprite && c.color.a > 0 && c.source) {
                // Takes the smallest upright box around all the corners, so a flipped or turned
                // quad still gives x0 <= x1 and y0 <= y1.
                Box r{c.corners[0].x, c.corners[0].y, c.corners[0].x, c.corners[0].y};
                for (auto& p : c.corners)
                    r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
                // A screen-wide mask dims everything under it on purpose.
                if (r.x1 - r.x0 < 1080 || r.y1 - r.y0 < 1920) pictures.push_back({c.source, r, at});
            }
            if (c.kind != eng::DrawCmd::Kind::Text || !c.canvas || c.text.empty() || c.color.a <= 0 || !c.source)
                continue;
            Box r{c.corners[0].x, c.corners[0].y, c.corners[0].x, c.corners[0].y};
            for (auto& p : c.corners)
                r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
            float w = r.x1 - r.x0, h = r.y1 - r.y0;
            if (w < 1 || h < 1) continue;  // folded away (a closed dialog)
            // A wrapping text is measured at the width of its box and may grow in height; one that
            // does not wrap is measured with width 0 and may grow sideways past its box.
            eng::Vec2 e = eng::TextMetrics::Measure(c.text, c.fontSize, c.wrap ? w : 0, c.lineSpacing);
            // A visible outline adds its width on both sides: with a width of 3, a text of 100
            // counts as 106.
            float pad = c.outline.a > 0 ? c.outlineWidth : 0;
            e = {e.x + 2 * pad, e.y + 2 * pad};
            // Places the measured text in its box by its alignment: negative at the lower
            // coordinate, zero in the middle, positive at the higher one. A centred text of 120 in
            // a box of 100 starts 10 before it and ends 10 after it, so it sticks out on both
            // sides.
            float x0 = c.alignX < 0 ? r.x0 : c.alignX == 0 ? r.x0 + (w - e.x) / 2 : r.x1 - e.x;
            float y0 = c.alignY < 0 ? r.y0 : c.alignY == 0 ? r.y0 + (h - e.y) / 2 : r.y1 - e.y;
            std::string problem;
            if (c.wrap) {
                // A box with room for one line only must hold its text on one line.
                float twoLines = eng::TextMetrics::Measure("字\n字", c.fontSize, 0, c.lineSpacing).y + 2 * pad;
                // Newlines written into the text are not wrapping. Only when there are more lines
                // than paragraphs has the width forced a break: two paragraphs on three lines did
                // wrap, two on two did not.
                size_t paragraphs = 0, lines = 0;
                for (auto& para : SplitParagraphs(c.text)) {
                    ++paragraphs;
                    auto wrapped = eng::TextMetrics::Lines(para, c.fontSize, w);
                    lines += wrapped.size();
                    std::string word;
                    // Each line is compared with the one after it, and the search stops at the
                    // first broken word, so a text reports one of them.
                    for (size_t i = 0; i + 1 < wrapped.size() && problem.empty(); ++i)
                        if (BreaksAWord(wrapped[i], wrapped[i + 1], &word))
                            problem = "breaks inside \"" + word + "\" (\"" + wrapped[i] + "/" + wrapped[i + 1] + "\")";
                }
                // Reached without a broken word only, so a text is given one line-break problem,
                // the more exact one first.
                if (problem.empty() && lines > paragraphs && h < twoLines)
                    problem = "wraps in a box meant for one line";
            }
            // The source of a text command is taken to be an eng::Text without a check, so no
            // other component may issue such commands with itself as the source.
            shown.push_back({static_cast<const eng::Text*>(c.source), r, {x0, y0, x0 + e.x, y0 + e.y}, problem});
            textDrawn.push_back(at);
        }
        // Lets the caller tell a screen without problems from one on which no text was drawn at
        // all.
        if (checked) *checked = shown.size();
        std::vector<std::string> out;
        auto describe = [&](const Shown& s) {
            std::ostringstream o;
            o << screen << ": " << PathOf(s.text->gameObject()) << " \"" << s.text->text << "\" at "
              << s.text->ShownFontSize() << " px, " << (s.extent.x1 - s.extent.x0) << " x "
              << (s.extent.y1 - s.extent.y0) << " in " << (s.rect.x1 - s.rect.x0) << " x " << (s.rect.y1 - s.rect.y0);
            return o.str();
        };
        // Pictures and texts are held against a text only if they share its parent. Objects from
        // different parts of the tree may lie over each other, as a dialog does over its screen.
        for (size_t i = 0; i < shown.size(); ++i) {
            // A picture beside the text (same parent) drawn over its letters hides them.
            for (auto& p : pictures)
                if (p.drawn > textDrawn[i] &&
                    p.image->gameObject()->parent() == shown[i].text->gameObject()->parent() &&
                    p.rect.Overlaps(shown[i].extent))
                    out.push_back(describe(shown[i]) + ": covered by the picture " + PathOf(p.image->gameObject()));
            // One unit of tolerance, so that rounding in the measured sizes is not reported.
            if (!shown[i].extent.Inside(shown[i].rect, 1)) out.push_back(describe(shown[i]) + ": leaves its box");
            if (!shown[i].problem.empty()) out.push_back(describe(shown[i]) + ": " + shown[i].problem);
            // Starts after i, so each pair is looked at once and reported under the text drawn
            // first.
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i].text->gameObject()->parent() == shown[j].text->gameObject()->parent() &&
                    shown[i].extent.Overlaps(shown[j].extent))
                    out.push_back(describe(shown[i]) + ": runs into \"" + shown[j].text->text + "\"");
        }
        return out;
    }
};

// The folders of dialog and screen templates; everything in them is checked.
const char* const kScreenFolders[] = {"Prefabs/Dialog",    "Prefabs/Result",          "Prefabs/Camp",
                                      "Prefabs/Battle/UI", "Prefabs/Battle/PowerBar", "Prefabs/Menu/MainBackground",
                                      "Prefabs/Stage"};

TEST_F(LayoutCheckTest, EveryScreenTemplateFitsItsTexts) {
    // Every verdict below rests on measured text sizes, so the test stops here if they cannot be
    // had.
    ASSERT_TRUE(eng::TextMetrics::CanMeasure());
    std::vector<std::string> paths;
    for (auto& root : eng::Resources::Roots())
        for (const char* folder : kScreenFolders) {
            // With the error code, a root that lacks one of the folders gives an empty listing and
            // does not throw.
            std::error_code ec;
            for (auto& f : std::filesystem::directory_iterator(root / folder, ec))
                if (f.path().extension() == ".json")
                    paths.push_back(std::string(folder) + "/" + f.path().stem().string());
        }
    // The same template can lie under several roots. Sorting brings the copies together, because
    // unique removes neighbours only.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    // A folder that cannot be listed is skipped quietly above, so this keeps the test from passing
    // with little or nothing looked at.
    ASSERT_GT(paths.size(), 20u);

    std::vector<std::string> problems;
    for (auto& path : paths) {
        // Points into the list that Fills keeps for the whole run. A null entry stands for the
        // template as authored.
        std::vector<const std::function<void(eng::GameObject*)>*> fills;
        for (auto& [fillPath, fill] : Fills())
            if (fillPath == path) fills.push_back(&fill);
        // Unfilled as authored, then once with each set of texts.
        fills.insert(fills.begin(), nullptr);
        for (auto* fill : fills) {
            SCOPED_TRACE(path);
            // Each look starts from an empty world; otherwise the previous template and its texts
            // would still be drawn in this one's frame.
            eng::World::Reset();
            auto tpl = eng::Resources::LoadTemplate(path);
            ASSERT_TRUE(tpl) << eng::Resources::LastError();
            // A widget without a canvas of its own sits on a screen-sized one, as in its scene.
            auto* host = eng::GameObject::Create("Canvas");
            host->AddComponent<eng::Canvas>();
            host->AddComponent<eng::UIRect>()->SetSize({1080, 1920});
            auto* obj = eng::GameObject::Instantiate(*tpl, host);
            obj->transform().SetLocalScale({1, 1, 1});
            // This frame comes before the fill, so whatever the scripts write in it is replaced by
            // the long texts and not the other way round. The frame after the fill lets the layout
            // follow the new texts before Check reads it.
            eng::Engine::Instance().Frame(0.02);
            if (fill) (*fill)(obj);
            // Dialogs that open by unfolding are looked at open.
            for (auto* r : obj->GetComponentsInChildren<eng::UIRect>(true)) {
                // Only a height of exactly 0 is opened, and the other axes keep their scale: (1,
                // 0, 1) becomes (1, 1, 1). Left folded, the texts inside would be less than one
                // unit high and Check would skip them.
                eng::Vec3 sc = r->transform().localScale();
                if (sc.y == 0) r->transform().SetLocalScale({sc.x, 1, sc.z});
            }
            eng::Engine::Instance().Frame(0.02);
            size_t checked = 0;
            for (auto& p : Check(path, &checked)) problems.push_back(p);
            // An unfilled template may have no text to show, but a filled one must, or its fill
            // did not reach anything visible.
            if (fill) {
                EXPECT_GT(checked, 0u) << "the filled texts are on show";
            }
        }
    }
    // A problem that does not depend on the fill turns up in every look at the template; it is
    // listed once.
    std::sort(problems.begin(), problems.end());
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    // Everything goes into one message, so a single run names all the problems.
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

// The short line over a tapped locked gate or empty lot: its words stay on
// its plate, the plate stands above the point and wholly on the screen.
TEST_F(LayoutCheckTest, AFloatingHintKeepsItsWordsOnItsPlateAboveThePoint) {
    ASSERT_TRUE(eng::TextMetrics::CanMeasure());
    const struct {
        const char* text;
        eng::Vec2 point;
    } cases[] = {
        {"通过第 1-21 关后开启", {700, 900}},
        {"这里可以建造疗愈中心\n需要疗愈中心图纸，可在关卡 1-2 获得\n材料：木头×5、石块×3", {300, 1200}},
        {"通过第 2-11 关后开启", {40, 1880}},  // by a corner: kept on the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        eng::World::Reset();
        auto* host = eng::GameObject::Create("Canvas");
        host->AddComponent<eng::Canvas>();
        host->AddComponent<eng::UIRect>()->SetSize({1080, 1920});
        // Show is given the tapped point and decides itself where the plate goes; the checks below
        // read the place it chose.
        auto* hint = FloatingHint::Show(host, c.point, c.text);
        ASSERT_NE(hint, nullptr);
        eng::Engine::Instance().Frame(0.02);
        for (auto& p : Check("FloatingHint")) ADD_FAILURE() << p;
        // Turns the object's screen rectangle from position and size into two corners, so that it
        // can be compared with Inside.
        auto box = [](const eng::GameObject& g) {
            eng::Rect r = g.GetComponent<eng::UIRect>()->ScreenRect();
            return Box{r.x, r.y, r.x + r.w, r.y + r.h};
        };
        const Box plate = box(*hint);
        auto* words = hint->GetComponentInChildren<eng::Text>();
        ASSERT_NE(words, nullptr);
        // No tolerance here, unlike in Check: the rectangle of the words has to lie fully on the
        // plate.
        EXPECT_TRUE(box(*words->gameObject()).Inside(plate, 0)) << "the words on the plate";
        EXPECT_TRUE(plate.Inside(Box{0, 0, 1080, 1920}, 0)) << "on the screen";
        // Heights grow upwards here. For a point at 900 the plate has to start at 980 or higher;
        // for the one at 1880 that would be 1960, beyond the screen's 1920, so there staying on
        // the screen comes first.
        if (c.point.y < 1500) {
            EXPECT_GE(plate.y0, c.point.y + 80) << "above the gate or lot tapped";
        }
    }
}

}  // namespace
