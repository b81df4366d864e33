/*
 * Turns texts into textures with SDL_ttf and measures them by the same line breaks. Get looks a
 * request up and on a miss wraps the text, composes its lines into a white fill and an optional
 * outline, and uploads both for the caller to colour. WrapLines serves Get, Measure and the line
 * breaker alike, so layout and drawing agree on where lines end. Fonts and textures are both held
 * in bounded stores that drop the least recently used, and NextFrame also frees textures by age.
 * At program start two callbacks are registered with TextMetrics, each using a cache without a
 * renderer.
 */
#include "engine/backend/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/ui/TextMetrics.h"

namespace eng {
namespace {
constexpr size_t kMaxEntries = 512;
constexpr uint64_t kKeepFrames = 300;
// Counts pairs of size and outline width, so an outlined text takes two of these places.
constexpr size_t kMaxFonts = 8;

// Returns the index after the character at `i`, judged by its lead byte: 0xE4 shifted right by 4
// is 14, so three bytes. A stray byte counts as one, and the result is held to the string's end,
// so a walk moves on even through broken text.
size_t Utf8Advance(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return std::min(s.size(), i + n);
}
// ASCII letters and digits only: bytes of multi-byte characters are excluded, so a break between
// two Chinese characters does not count as splitting a word.
bool IsWordChar(char c) { return static_cast<unsigned char>(c) < 0x80 && std::isalnum(static_cast<unsigned char>(c)); }

// Where a line of Chinese text may end best: after a space or a mark that
// closes a clause. Returns the byte just past it, or 0 when `line` has none
// in its second half (a break anywhere else would as likely split a word).
size_t ClauseBreak(const std::string& line) {
    static const char* const kMarks[] = {"，", "。", "？", "！", "；", "：", "、", "）", "?", "!", ",", ";", ":", " "};
    size_t best = 0;
    for (const char* m : kMarks) {
        const std::string mark(m);
        for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + 1))
            best = std::max(best, at + mark.size());
    }
    // Counted in bytes: in a line of 30, a mark ending at 18 is taken, one ending at 12 is not. A
    // mark at the very end also gives 0, which leaves the caller's cut where it already is.
    return best * 2 >= line.size() && best < line.size() ? best : 0;
}
}  // namespace

// The game's own font wins; otherwise the system's data folders are tried in order. An empty path
// means no font was found, and Font then returns null for each size.
std::filesystem::path TextCache::FontFile() {
    auto own = Resources::Resolve("Fonts/Main", {".ttf", ".ttc", ".otf"});
    if (!own.empty()) return own;
    const char* env = std::getenv("XDG_DATA_DIRS");
    std::string dirs = env && *env ? env : "/usr/local/share:/usr/share";
    std::stringstream ss(dirs);
    std::string dir;
    while (std::getline(ss, dir, ':')) {
        if (dir.empty()) continue;
        auto f = std::filesystem::path(dir) / "fonts/truetype/wqy/wqy-microhei.ttc";
        std::error_code ec;
        // The error code form keeps an unreadable folder from throwing; the search just goes on.
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

// The font file is looked up once here and kept for the cache's life. A failed start of SDL_ttf is
// only logged: no font opens afterwards, so texts are simply not drawn.
TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer), fontFile_(FontFile()) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Warning(std::string("no text drawing: ") + TTF_GetError());
}

// Must run while the renderer still exists, since destroying a renderer frees its textures too.
TextCache::~TextCache() {
    for (auto& [k, r] : cache_) {
        SDL_DestroyTexture(r.fill);
        if (r.outline) SDL_DestroyTexture(r.outline);
    }
    for (auto& [k, f] : fonts_) TTF_CloseFont(f.font);
}

// The pointer stays the cache's own and lasts until a later call evicts it. A font just used is
// the last to go, so a caller can hold one across the next call as long as there are at least two
// places.
TTF_Font* TextCache::Font(int px, int outlinePx) {
    auto key = std::make_pair(px, outlinePx);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUse = ++fontUses_;
        return it->second.font;
    }
    // A text growing in a tween asks for a new size every frame: only the
    // sizes used last stay open (each holds its own tables and glyphs).
    if (fonts_.size() >= kMaxFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    TTF_Font* f = fontFile_.empty() ? nullptr : TTF_OpenFont(fontFile_.string().c_str(), px);
    if (!f) {
        if (!warned_) Log::Warning("no CJK font to draw texts with (install fonts-wqy-microhei)");
        warned_ = true;
        return nullptr;
    }
    // The outline is a state of the open font, which is why its width is part of the key instead
    // of being switched on a shared font.
    TTF_SetFontOutline(f, outlinePx);
    fonts_[key] = {f, ++fontUses_};
    return f;
}

namespace {
// Lines of one paragraph, each as long as fits `width`.
std::vector<std::string> GreedyLines(TTF_Font* font, const std::string& para, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < para.size()) {
        std::string rest = para.substr(start);
        int extent = 0, count = 0;
        TTF_MeasureUTF8(font, rest.c_str(), width, &extent, &count);
        // `count` is in characters; walk them to a byte length.
        size_t cut = 0;
        // Takes at least one character even when none fits; otherwise `start` would not move and
        // the loop would not end.
        for (int i = 0; i < std::max(count, 1) && cut < rest.size(); ++i) cut = Utf8Advance(rest, cut);
        if (cut < rest.size() && IsWordChar(rest[cut]) && cut > 0 && IsWordChar(rest[cut - 1])) {
            // Inside a word of a spaced script: go back to the last space.
            size_t space = rest.rfind(' ', cut);
            // If 8 characters of "hello world" fit, the cut falls between "o" and "r" and moves
            // back to the space at 5, so the next line starts with "world". A word with no space
            // before it is cut where the width ends.
            if (space != std::string::npos && space > 0) cut = space;
        } else if (cut < rest.size()) {
            // Between two characters of a clause: end the line with its last clause instead.
            if (size_t clause = ClauseBreak(rest.substr(0, cut))) cut = clause;
        }
        std::string line = rest.substr(0, cut);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        // Advances by the untrimmed length, then past the spaces at the break, so these appear on
        // neither line.
        start += cut;
        while (start < para.size() && para[start] == ' ') ++start;
    }
    return lines;
}

// Any byte of a multi-byte character counts, so accented Latin text is evened out as well.
bool HasWideChars(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}
}  // namespace

std::vector<std::string> TextCache::WrapLines(const std::string& text, int px, int wrapWidth) {
    std::vector<std::string> lines;
    TTF_Font* font = Font(px, 0);
    std::stringstream ss(text);
    std::string para;
    while (std::getline(ss, para, '\n')) {
        // Without a width or a font the paragraph stays one line; an empty paragraph is kept as a
        // blank line.
        if (wrapWidth <= 0 || !font || para.empty()) {
            lines.push_back(para);
            continue;
        }
        auto greedy = GreedyLines(font, para, wrapWidth);
        if (greedy.size() > 1 && HasWideChars(para)) {
            // Chinese text has no spaces to break at: lines of even length (the
            // narrowest width that keeps their number) leave no word's last
            // character alone on a line of its own.
            int lo = wrapWidth / 2, hi = wrapWidth;
            while (lo < hi) {
                int mid = (lo + hi) / 2;
                // `hi` is always a width known to need no more lines than the greedy split,
                // starting from the full width. Halving keeps this cheap: a range of 200 pixels
                // takes about eight passes.
                if (GreedyLines(font, para, mid).size() <= greedy.size())
                    hi = mid;
                else
                    lo = mid + 1;
            }
            auto even = GreedyLines(font, para, hi);
            // Clause breaks can make the number of lines jump as the width changes, so the search
            // may end on a width that gives fewer lines. The greedy split is kept in that case.
            if (even.size() == greedy.size()) greedy = std::move(even);
        }
        lines.insert(lines.end(), greedy.begin(), greedy.end());
    }
    // At least one line is returned, which callers rely on when they compute size() - 1.
    if (lines.empty()) lines.push_back("");
    return lines;
}

std::pair<int, int> TextCache::Measure(const std::string& text, int px, int wrapWidth, float lineSpacing) {
    TTF_Font* font = text.empty() || px <= 0 ? nullptr : Font(px, 0);
    if (!font) return {0, 0};
    auto lines = WrapLines(text, px, wrapWidth);
    int lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing));
    int w = 0;
    for (auto& l : lines) {
        int lw = 0, lh = 0;
        if (!l.empty() && TTF_SizeUTF8(font, l.c_str(), &lw, &lh) == 0) w = std::max(w, lw);
    }
    // The last line counts with the font's height, those before it with the line skip: three lines
    // with a skip of 36 and a height of 22 make 94. Compose uses the same sum.
    return {w, lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font)};
}

namespace {
// Measures for best-fit texts and layout checks with a cache of its own: no renderer is needed.
const bool kMeasurerSet = [] {
    TextMetrics::SetMeasurer([](const std::string& text, float px, float wrapWidth, float lineSpacing) {
        // Built at the first measurement rather than at program start, so the font search runs
        // only once a text is measured.
        static TextCache cache(nullptr);
        int p = std::clamp(static_cast<int>(std::lround(px)), 1, 1024);
        // Zero means no wrapping, so a positive width below one pixel becomes 1 instead of being
        // rounded down to that meaning.
        int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth))) : 0;
        auto [w, h] = cache.Measure(text, p, wrap, lineSpacing);
        return Vec2{static_cast<float>(w), static_cast<float>(h)};
    });
    TextMetrics::SetLineBreaker([](const std::string& text, float px, float wrapWidth) {
        static TextCache cache(nullptr);
        int p = std::clamp(static_cast<int>(std::lround(px)), 1, 1024);
        int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth))) : 0;
        return cache.WrapLines(text, p, wrap);
    });
    return true;
}();
}  // namespace

// Stacks the rendered lines in one transparent surface that the caller must free. Returns null
// when no line has any width, or when the surface cannot be made.
SDL_Surface* TextCache::Compose(const std::vector<std::string>& lines, TTF_Font* font, int lineSkip, int alignX,
                                int pad) {
    std::vector<SDL_Surface*> rendered;
    int w = 0;
    for (auto& l : lines) {
        // White, so that the colour modulation at drawing time gives the exact colour and one
        // texture serves them all. Empty lines get a null entry, which keeps the index in step
        // with the line number.
        SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(font, l.c_str(), SDL_Color{255, 255, 255, 255});
        rendered.push_back(s);
        if (s) w = std::max(w, s->w);
    }
    int h = lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    SDL_Surface* out =
        w > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        if (out) {
            // The outlined font's glyphs are wider by `pad` on each side.
            int lineW = s->w - 2 * pad;
            // Padding is taken off both widths, so it cancels out: with a pad of 3, surfaces 106
            // and 46 wide give a block of 100 and a line of 40, centred at x = 30.
            int blockW = w - 2 * pad;
            int x = alignX < 0 ? 0 : alignX == 0 ? (blockW - lineW) / 2 : blockW - lineW;
            SDL_Rect dst{x, static_cast<int>(i) * lineSkip, s->w, s->h};
            // Copies the glyphs' alpha unchanged; blending onto the empty surface would darken
            // their soft edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
        // Freed even when the target surface could not be made.
        SDL_FreeSurface(s);
    }
    return out;
}

// Null for an empty text, a size of zero or less, a missing font or a failed render. Failures are
// not stored, so the next call tries again. A result is valid until its entry is evicted here or
// freed in NextFrame.
const TextCache::Rendered* TextCache::Get(const Request& r) {
    if (r.text.empty() || r.px <= 0) return nullptr;
    auto key = r.Key();
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUse = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(r.px, 0);
    if (!font) return nullptr;
    auto lines = WrapLines(r.text, r.px, r.wrapWidth);
    int lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * r.lineSpacing));
    SDL_Surface* fill = Compose(lines, font, lineSkip, r.alignX, 0);
    if (!fill) return nullptr;
    Rendered out;
    out.w = fill->w;
    out.h = fill->h;
    out.fill = SDL_CreateTextureFromSurface(renderer_, fill);
    SDL_FreeSurface(fill);
    // The outline reuses the fill's lines and line skip, so the two textures stay in step. If its
    // font or surface fails, the text is still returned without one.
    if (r.outlinePx > 0) {
        if (TTF_Font* of = Font(r.px, r.outlinePx)) {
            SDL_Surface* os = Compose(lines, of, lineSkip, r.alignX, r.outlinePx);
            if (os) {
                out.outline = SDL_CreateTextureFromSurface(renderer_, os);
                out.outlinePx = r.outlinePx;
                SDL_FreeSurface(os);
            }
        }
    }
    if (!out.fill) return nullptr;
    for (SDL_Texture* t : {out.fill, out.outline})
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
    out.lastUse = frame_;
    // Makes room before inserting, so the cache does not grow past its limit. Both textures must
    // be destroyed by hand, as erasing the entry frees neither.
    if (cache_.size() >= kMaxEntries) {
        auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        SDL_DestroyTexture(oldest->second.fill);
        if (oldest->second.outline) SDL_DestroyTexture(oldest->second.outline);
        cache_.erase(oldest);
    }
    return &(cache_[key] = out);
}

void TextCache::NextFrame() {
    ++frame_;
    if (frame_ % 120 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Tested on every 120th frame only: a text last used at frame 50 survives the sweep at
        // 240, being 190 frames old, and goes at 360.
        if (frame_ - it->second.lastUse > kKeepFrames) {
            SDL_DestroyTexture(it->second.fill);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
