#pragma once

#include "character/widget/LabelWidget.h"

#include <string>

namespace jqv {

// The name over a player's or a battle symbol's model.
class CharacterName : public LabelWidget {
public:
    static constexpr float kFontSize = 24.0f;

    static CharacterName* create(const std::string& name);

    WidgetType getType() const override { return kWidgetType_CharacterName; }
    // Changes only the shown text: the node keeps its own name.
    void setName(const std::string& name);

protected:
    CharacterName() = default;
    ~CharacterName() override = default;
};

} // namespace jqv
