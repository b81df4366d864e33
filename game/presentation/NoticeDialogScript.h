#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// A modal notice: a parchment panel with a title, a message and 确认, over a
// dark mask that takes every touch. Opens by unfolding; 确认 folds it, and
// `closed` runs before it destroys itself.
class NoticeDialogScript : public eng::Component {
public:
    eng::Ref<eng::Image> mask;
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Button> btnConfirm;

    static constexpr float OpenTime = 0.3f;
    static constexpr float CloseTime = 0.1f;
    static constexpr float MaskAlpha = 0.75f;

    void Init(const std::string& titleText, const std::string& messageText, std::function<void()> closed);
    void Close();
    bool Closing() const { return closing_; }

    void Fields(eng::FieldIO& io) override;

private:
    std::function<void()> closed_;
    bool closing_ = false;
    bool wired_ = false;
};
