/*
 * Finds a picture's natural size from the first bytes of its file and shares the resulting sprite
 * by resource path. Load looks in a process-wide cache, reads the head of the file on a miss, and
 * passes it to FromHead, which picks the PNG or SVG parser and gives up the sprite when no size
 * comes out. The field codec at the end stores a sprite as its path and goes back through Load to
 * read it.
 */
#include "engine/render/Sprite.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

// The entries are valid only for the roots stored beside them; Load compares the two before each
// lookup.
struct SpriteCache {
    std::vector<std::filesystem::path> roots;  // the roots the entries were found under
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
};
SpriteCache& Cache() {
    static SpriteCache c;
    return c;
}

std::string ReadHead(const std::filesystem::path& file, size_t max) {
    std::ifstream in(file, std::ios::binary);
    std::string s(max, '\0');
    in.read(s.data(), static_cast<std::streamsize>(max));
    // Cut to what was really read: a short file gives a short string and an unopened one an empty
    // string, which the size parsers then reject.
    s.resize(static_cast<size_t>(in.gcount()));
    return s;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

size_t SkipSpaces(const std::string& s, size_t i) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    return i;
}

// The attribute's value after `at` (the end of its name): = and a quote.
bool QuotedStart(const std::string& tag, size_t& i) {
    i = SkipSpaces(tag, i);
    if (i >= tag.size() || tag[i] != '=') return false;
    i = SkipSpaces(tag, i + 1);
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
    i = SkipSpaces(tag, i + 1);
    return true;
}

// strchr also matches the terminating zero of `chars`, so the extra test on s[i] stops the span at
// a zero byte in the data.
size_t Span(const std::string& s, size_t i, const char* chars) {
    while (i < s.size() && std::strchr(chars, s[i]) && s[i]) ++i;
    return i;
}

// "128", "128px" or "128.5" -> 128.5; percentages and other units do not count.
std::optional<float> Length(const std::string& tag, const char* name) {
    size_t n = std::strlen(name);
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so the "width" inside "stroke-width" is passed over
        // and the search goes on.
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        size_t i = at + n;
        if (!QuotedStart(tag, i)) continue;
        size_t end = Span(tag, i, "0123456789.");
        if (end == i) continue;
        std::string number = tag.substr(i, end - i);
        size_t j = SkipSpaces(tag, end);
        if (tag.compare(j, 2, "px") == 0) j = SkipSpaces(tag, j + 2);
        // A closing quote must come next. For "128px" the digits end at p, px is skipped and the
        // quote is found; for "100%" the % is met instead and the value is rejected.
        if (j >= tag.size() || (tag[j] != '"' && tag[j] != '\'')) continue;
        float v = std::strtof(number.c_str(), nullptr);
        return v > 0 ? std::optional<float>(v) : std::nullopt;
    }
    return std::nullopt;
}

// Reads four numbers parted by spaces or commas: "0 0 24 32" fills out with 0, 0, 24, 32. On
// failure out may be partly written, so it is to be used only after true.
bool ViewBox(const std::string& tag, float out[4]) {
    for (size_t at = tag.find("viewBox"); at != std::string::npos; at = tag.find("viewBox", at + 1)) {
        size_t i = at + 7;
        if (!QuotedStart(tag, i)) continue;
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) {
            if (k > 0) {
                size_t sep = Span(tag, i, " \t\n\r\f\v,");
                ok = sep > i;
                i = sep;
            }
            // Only the first two numbers, the origin, may have a minus sign. A negative width or
            // height matches no characters and fails the attribute.
            size_t end = Span(tag, i, k < 2 ? "-0123456789.eE" : "0123456789.eE");
            ok = ok && end > i;
            if (ok) out[k] = std::strtof(tag.substr(i, end - i).c_str(), nullptr);
            i = end;
        }
        if (ok) return true;
    }
    return false;
}

bool SvgSize(const std::string& head, float& w, float& h) {
    auto start = head.find("<svg");
    if (start == std::string::npos) return false;
    auto end = head.find('>', start);
    // Only the opening tag is searched, so the width of a shape inside the picture is not taken
    // for its own. If the head ends before the tag does, the part that was read is used.
    std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto width = Length(tag, "width"), height = Length(tag, "height");
    // Both lengths are needed. With width="100%" or one of them absent, the size comes from the
    // viewBox instead.
    if (width && height) {
        w = *width;
        h = *height;
        return true;
    }
    float vb[4];
    if (!ViewBox(tag, vb)) return false;
    w = vb[2];
    h = vb[3];
    return w > 0 && h > 0;
}

bool PngSize(const std::string& head, float& w, float& h) {
    static const char kSig[] = "\x89PNG\r\n\x1a\n";
    // A PNG starts with an 8-byte signature, then the IHDR chunk: length at 8, type at 12, width
    // at 16, height at 20. The 24 bytes asked for here cover the last read.
    if (head.size() < 24 || head.compare(0, 8, std::string(kSig, 8)) != 0 || head.compare(12, 4, "IHDR") != 0)
        return false;
    // Big-endian, so bytes 0, 0, 1, 0 give 256. Going through unsigned char keeps bytes of 128 and
    // up from being sign-extended into the higher ones.
    auto be32 = [&](size_t i) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(head[i])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(head[i + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(head[i + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(head[i + 3]));
    };
    w = static_cast<float>(be32(16));
    h = static_cast<float>(be32(20));
    return w > 0 && h > 0;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::FromFile(const std::filesystem::path& file, const std::string& path) {
    return FromHead(file, ReadHead(file, kHeadBytes), path);
}

std::shared_ptr<const Sprite> Sprite::FromHead(const std::filesystem::path& file, const std::string& head,
                                               const std::string& path) {
    static uint32_t nextId = 0;
    auto s = std::make_shared<Sprite>();
    // Taken before the size is parsed, so a failed picture uses up a number too; ids start at 1.
    s->id_ = ++nextId;
    s->path_ = path.empty() ? file.string() : path;
    s->file_ = file;
    bool ok;
    if (file.extension() == ".png") {
        s->format_ = Format::Png;
        ok = PngSize(head, s->width_, s->height_);
    } else {
        s->format_ = Format::Svg;
        ok = SvgSize(head, s->width_, s->height_);
    }
    if (!ok) {
        Log::Error("picture '" + s->path_ + "' has no readable size");
        return nullptr;
    }
    return s;
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    auto& c = Cache();
    // Tests and tools switch asset roots; what was found under others is stale.
    if (c.roots != Resources::Roots()) {
        // Sprites already handed out live on through their own shared pointers; only the cache
        // lets go of them.
        c.sprites.clear();
        c.roots = Resources::Roots();
    }
    if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
    auto file = Resources::Read(path, {".svg", ".png"}, kHeadBytes);
    if (file.path.empty()) return nullptr;
    auto s = FromHead(file.path, file.bytes, path);
    // Failures are not remembered, so a picture that was missing is looked for again on the next
    // call.
    if (s) c.sprites[path] = s;
    return s;
}

void Sprite::ClearCache() { Cache().sprites.clear(); }

void FieldCodec<std::shared_ptr<const Sprite>>::Read(FieldReader j, std::shared_ptr<const Sprite>& v, LoadContext& ctx,
                                                     const std::string& f) {
    // Null and the empty string both mean no picture and are not errors.
    if (j.IsNull()) {
        v.reset();
        return;
    }
    if (!j.IsString()) ctx.Fail(f, "expected a picture's resource path");
    std::string path = j.Text();
    if (path.empty()) {
        v.reset();
        return;
    }
    v = Sprite::Load(path);
    if (!v) ctx.Fail(f, "no picture '" + path + "'");
}

void FieldCodec<std::shared_ptr<const Sprite>>::Write(FieldWriter j, const std::shared_ptr<const Sprite>& v,
                                                      LoadContext&) {
    if (v)
        j.Set(v->Path());
    else
        j.SetNull();
}

}  // namespace eng
