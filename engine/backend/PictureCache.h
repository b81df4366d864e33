#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class Sprite;

// Textures of pictures for one renderer. Vector pictures are rasterised at
// the size they are drawn, rounded up to steps of about a fifth, so scaled
// pictures stay crisp without a new texture every frame of a tween.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // A texture for drawing the sprite about `w` x `h` pixels large; null
    // when the file cannot be read (reported once).
    SDL_Texture* Get(const Sprite& sprite, float w, float h);
    // True when the texture Get would give is in the cache and every one of
    // its pixels is the same: any part of it, scaled, looks like any other.
    bool Uniform(const Sprite& sprite, float w, float h) const;
    // What a frame is about to draw: the vector pictures not yet in the cache
    // are rasterised side by side on worker threads, and the call returns
    // when all are in, so no frame draws without one.
    struct Request {
        const Sprite* sprite;
        float w, h;
    };
    void Prepare(const std::vector<Request>& requests);
    // Marks the start of a frame; textures unused for long are freed.
    void NextFrame();
    size_t Count() const { return textures_.size(); }

    // The raster width chosen for drawing a picture of natural size
    // (nw, nh) at (w, h) pixels.
    static int RasterWidth(float nw, float nh, float w, float h);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUse = 0;
        size_t bytes = 0;
        bool uniform = false;
    };
    const std::string& SvgText(const Sprite& sprite);
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        bool uniform = false;
    };
    Uploaded Load(const Sprite& sprite, int rasterWidth);
    int RasterOf(const Sprite& sprite, float w, float h) const;
    Uploaded Upload(const Sprite& sprite, SDL_Surface* surface, const std::string& error);
    void Insert(const Sprite& sprite, int raster, Uploaded t);
    void Evict();

    SDL_Renderer* renderer_;
    // By sprite id and raster width: no strings built per draw.
    std::map<std::pair<uint32_t, int>, Entry> textures_;
    std::map<std::string, std::string> svgText_;
    std::set<uint32_t> failed_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
};

}  // namespace eng
