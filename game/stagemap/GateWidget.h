#pragma once
#include <string>

#include "engine/core/GameObject.h"

// A gate's widget left unset in the scene is its child of the usual name
// ("." for the gate itself), so the map's many gates need no references.
template <class T>
void FindGateWidget(eng::GameObject* gate, eng::Ref<T>& widget, const char* child) {
    if (widget || !gate) return;
    eng::GameObject* g = std::string(child) == "." ? gate : gate->Find(child);
    if (g) widget = g->GetComponent<T>();
}
