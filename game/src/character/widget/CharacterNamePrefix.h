/*
 * Declares a label widget that takes its colours at creation and its text later, from a prefix
 * object.
 */
#pragma once

#include "character/NamePrefix.h"
#include "character/widget/LabelWidget.h"

#include "engine/math/Color3B.h"

namespace jqv {

// The name prefix over a player's name.
class CharacterNamePrefix : public LabelWidget {
public:
    static constexpr float kFontSize = 22.0f;

    static CharacterNamePrefix* create(const engine::Color3B& fill, const engine::Color3B& edge);

    WidgetType getType() const override { return kWidgetType_CharacterNamePrefix; }
    void setNamePrefix(const character::NamePrefix& prefix);

protected:
    CharacterNamePrefix() = default;
    ~CharacterNamePrefix() override = default;

private:
    using gui::Component::init;
    // Runs inside create; false when the base or the label fails, and then no colours are set.
    bool init(const engine::Color3B& fill, const engine::Color3B& edge);
};

} // namespace jqv
