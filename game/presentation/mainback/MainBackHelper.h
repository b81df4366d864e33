#pragma once
namespace eng {
class GameObject;
}
class MainBackGroundManager;

class MainBackHelper {
public:
    // The persistent background, made from its template on first use. `gj`
    // is not used. Null only when the template cannot be loaded (logged).
    static MainBackGroundManager* GetMainBack(eng::GameObject* gj = nullptr);
};
