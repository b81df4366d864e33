#pragma once
#include <functional>

class WarehouseItemScript;

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The warehouse: every material held, with its count.
class WarehouseDialogScript : public eng::Component {
public:
    eng::TemplateRef<WarehouseItemScript> itemPrefab;
    eng::Ref<eng::GameObject> itemContainer;
    eng::Ref<eng::Button> btnClose;
    // Optional: shown instead of the grid when no material is held.
    eng::Ref<eng::Text> emptyText;
    // May be empty, in which case Close does nothing.
    std::function<void()> closeAction;

    void Init(std::function<void()> closeaction);
    void LoadItem();
    void Close();

    void Fields(eng::FieldIO& io) override;
};
