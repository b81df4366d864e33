#pragma once
#include <filesystem>
#include <string>

namespace eng {

class RenderList;

// Pictures of frames drawn in memory, without a window: screenshots.
class ShotRenderer {
public:
    virtual ~ShotRenderer() = default;
    virtual bool Ok() const = 0;
    virtual const std::string& Error() const = 0;
    virtual void Render(const RenderList& list) = 0;
    virtual bool SavePng(const std::filesystem::path& file, std::string* error) const = 0;
};

}  // namespace eng
