#pragma once
#include "engine/core/Component.h"
#include "game/progress/Local.h"

// Sets the text widget on its object from a localisation table key, once.
class TranslateText : public eng::Component {
public:
    ::LocalType localtype = ::LocalType::UIText;
    ::GemText gemtext = ::GemText::GreenName;
    ::UIText uiText = ::UIText::WinStage;
    ::ItemText itemText = ::ItemText::Blueprint;

    ::LocalType Localtype() const { return localtype; }
    ::GemText Gemtext() const { return gemtext; }
    ::UIText UIText() const { return uiText; }
    ::ItemText ItemText() const { return itemText; }

    void Awake() override;
    void Fields(eng::FieldIO& io) override;
};
