#include "engine/render/Sprite.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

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
    s.resize(static_cast<size_t>(in.gcount()));
    return s;
}

// "128", "128px" or "128.5" -> 128.5; percentages and other units do not count.
std::optional<float> Length(const std::string& tag, const char* name) {
    std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return std::nullopt;
    float v = std::strtof(m[1].str().c_str(), nullptr);
    return v > 0 ? std::optional<float>(v) : std::nullopt;
}

bool SvgSize(const std::string& head, float& w, float& h) {
    auto start = head.find("<svg");
    if (start == std::string::npos) return false;
    auto end = head.find('>', start);
    std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto width = Length(tag, "width"), height = Length(tag, "height");
    if (width && height) {
        w = *width;
        h = *height;
        return true;
    }
    std::regex vb("viewBox\\s*=\\s*[\"']\\s*([-0-9.eE]+)[\\s,]+([-0-9.eE]+)[\\s,]+([0-9.eE]+)[\\s,]+([0-9.eE]+)");
    std::smatch m;
    if (!std::regex_search(tag, m, vb)) return false;
    w = std::strtof(m[3].str().c_str(), nullptr);
    h = std::strtof(m[4].str().c_str(), nullptr);
    return w > 0 && h > 0;
}

bool PngSize(const std::string& head, float& w, float& h) {
    static const char kSig[] = "\x89PNG\r\n\x1a\n";
    if (head.size() < 24 || head.compare(0, 8, std::string(kSig, 8)) != 0 || head.compare(12, 4, "IHDR") != 0)
        return false;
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
    auto s = std::make_shared<Sprite>();
    s->path_ = path.empty() ? file.string() : path;
    s->file_ = file;
    std::string head = ReadHead(file, 4096);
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
        c.sprites.clear();
        c.roots = Resources::Roots();
    }
    if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
    auto file = Resources::Resolve(path, {".svg", ".png"});
    if (file.empty()) return nullptr;
    auto s = FromFile(file, path);
    if (s) c.sprites[path] = s;
    return s;
}

void Sprite::ClearCache() { Cache().sprites.clear(); }

void FieldCodec<std::shared_ptr<const Sprite>>::Read(const nlohmann::json& j, std::shared_ptr<const Sprite>& v,
                                                     LoadContext& ctx, const std::string& f) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) ctx.Fail(f, "expected a picture's resource path");
    std::string path = j.get<std::string>();
    if (path.empty()) {
        v.reset();
        return;
    }
    v = Sprite::Load(path);
    if (!v) ctx.Fail(f, "no picture '" + path + "'");
}

void FieldCodec<std::shared_ptr<const Sprite>>::Write(nlohmann::json& j, const std::shared_ptr<const Sprite>& v,
                                                      LoadContext&) {
    if (v)
        j = v->Path();
    else
        j = nullptr;
}

}  // namespace eng
