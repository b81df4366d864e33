#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A touch that begins and ends on the button, with the button the topmost
// UI element under the finger both times, is a click. While held it tints
// its graphic darker; a non-interactable button shows its disabled tint and
// ignores touches (it still hides what lies under it).
class Button : public Component {
public:
    bool interactable = true;
    // The graphic that shows the look; the one on the same object if unset.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

    // Returns an id for RemoveListener. With an owner, the listener is bound
    // to it (eng::Bind): it does nothing, and is dropped, once the owner is
    // destroyed. Pass the owner whenever the listener touches one.
    int AddListener(std::function<void()> listener, const Object* owner = nullptr);
    void RemoveListener(int id);
    void RemoveAllListeners();
    size_t ListenerCount() const { return listeners_.size(); }

    void SetInteractable(bool on);
    bool IsPressed() const { return finger_ >= 0 && over_; }
    // Runs the listeners as a click would; false when not interactable or inactive.
    bool Click();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Fields(FieldIO& io) override;

private:
    struct Listener {
        int id;
        std::function<void()> fn;
        std::shared_ptr<bool> ownerLife;  // null: no owner; for dropping dead listeners
    };
    bool TopmostAt(Vec2 screenPoint) const;
    void ApplyLook();

    std::vector<Listener> listeners_;
    int nextId_ = 1;
    int finger_ = -1;  // the finger that pressed it
    bool over_ = false;
};

}  // namespace eng
