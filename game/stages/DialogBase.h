#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// What a text of a bubble speaks of, shown to the player while it stands.
enum class DialogTopic { None, Monster, ChainDamage, ConfirmButton };

// The speech bubble a stage script opens; it belongs to the presentation
// above the stages, which implements this.
class DialogBase : public eng::Component {
public:
    // `pos` is the world point the bubble stands at (its tail points there).
    virtual void Init(eng::Vec3 pos, std::vector<std::string> contents, std::function<void()> finishAction) = 0;
    // Set before Init: text i speaks of topics[i] (None past the end). While
    // it stands, the bubble stands at that thing instead and rings it.
    virtual void SetTopics(const std::vector<DialogTopic>& /*topics*/) {}
};
