#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace eng {

// Rendered strings for one renderer, in white (drawing tints them), cached
// by text, pixel size, outline, wrap width and alignment.
class TextCache {
public:
    struct Rendered {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // larger by `outlinePx` on every side
        int w = 0, h = 0, outlinePx = 0;
        uint64_t lastUse = 0;
    };
    struct Request {
        std::string text;
        int px = 36;
        int outlinePx = 0;
        int wrapWidth = 0;  // pixels; 0 never wraps
        float lineSpacing = 1;
        int alignX = 0;  // of the lines within the block
        std::tuple<std::string, int, int, int, float, int> Key() const {
            return {text, px, outlinePx, wrapWidth, lineSpacing, alignX};
        }
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null when there is no font or nothing to draw.
    const Rendered* Get(const Request& r);
    void NextFrame();
    // The font sizes held open (a few: the ones used last).
    size_t OpenFonts() const { return fonts_.size(); }

    // The CJK font: "Fonts/Main" under the asset roots if present, else
    // WenQuanYi Micro Hei from the system's data folders.
    static std::filesystem::path FontFile();
    // The lines `text` breaks into at `wrapWidth` pixels (0: only at newlines).
    std::vector<std::string> WrapLines(const std::string& text, int px, int wrapWidth);
    // Width and height in pixels of the block Get would draw (without outline); 0, 0 without a font.
    std::pair<int, int> Measure(const std::string& text, int px, int wrapWidth, float lineSpacing);

private:
    TTF_Font* Font(int px, int outlinePx);
    SDL_Surface* Compose(const std::vector<std::string>& lines, TTF_Font* font, int lineSkip, int alignX, int pad);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool warned_ = false;
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };
    std::map<std::pair<int, int>, OpenFont> fonts_;
    uint64_t fontUses_ = 0;
    std::map<std::tuple<std::string, int, int, int, float, int>, Rendered> cache_;
    uint64_t frame_ = 0;
};

}  // namespace eng
