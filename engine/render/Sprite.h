#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/Math.h"

namespace eng {

// A picture loaded by resource path ("Sprites/Gems/BlueGem" -> an .svg or
// .png file under the asset roots). Only the header is read here; the
// backends rasterise it at the size it is drawn. Shared read-only.
class Sprite {
public:
    enum class Format { Svg, Png };

    static constexpr float kPixelsPerUnit = 100;

    // The cached sprite, or null when there is no such picture or its size
    // cannot be read (the reason is logged).
    static std::shared_ptr<const Sprite> Load(const std::string& path);
    // A sprite from any file (tests, tools); null when unreadable.
    static std::shared_ptr<const Sprite> FromFile(const std::filesystem::path& file, const std::string& path = "");
    static void ClearCache();

    const std::string& Path() const { return path_; }
    // Unique to this loaded picture: backends key their textures by it.
    uint32_t id() const { return id_; }
    const std::filesystem::path& File() const { return file_; }
    Format format() const { return format_; }
    // Natural size in pixels, from the file.
    float width() const { return width_; }
    float height() const { return height_; }
    float pixelsPerUnit() const { return kPixelsPerUnit; }
    // Natural size in world units.
    Vec2 WorldSize() const { return {width_ / kPixelsPerUnit, height_ / kPixelsPerUnit}; }
    // Normalised, (0.5, 0.5) is the centre.
    Vec2 pivot() const { return pivot_; }

private:
    // A picture's size is in its first bytes.
    static constexpr size_t kHeadBytes = 4096;
    static std::shared_ptr<const Sprite> FromHead(const std::filesystem::path& file, const std::string& head,
                                                  const std::string& path);
    std::string path_;
    std::filesystem::path file_;
    uint32_t id_ = 0;
    Format format_ = Format::Svg;
    float width_ = 0, height_ = 0;
    Vec2 pivot_{0.5f, 0.5f};
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Sprite fields are written as resource paths; a missing picture is an error
// naming the field.
template <>
struct FieldCodec<std::shared_ptr<const Sprite>> {
    static void Read(FieldReader j, std::shared_ptr<const Sprite>& v, LoadContext& ctx, const std::string& f);
    static void Write(FieldWriter j, const std::shared_ptr<const Sprite>& v, LoadContext&);
};

}  // namespace eng
