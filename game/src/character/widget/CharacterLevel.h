/*
 * A label widget that takes a number instead of text: `create` sets the first level and `setLevel`
 * replaces it.
 */
#pragma once

#include "character/widget/LabelWidget.h"

namespace jqv {

// "Lv" and the level over an enemy's model.
class CharacterLevel : public LabelWidget {
public:
    static constexpr float kFontSize = 24.0f;

    static CharacterLevel* create(unsigned int level);

    WidgetType getType() const override { return kWidgetType_CharacterLevel; }
    void setLevel(unsigned int level);

protected:
    CharacterLevel() = default;
    ~CharacterLevel() override = default;

private:
    using gui::Component::init;
    // Private along with the inherited `init`, so callers have to go through `create`.
    bool init(unsigned int level);
};

} // namespace jqv
