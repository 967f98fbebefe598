/*
 * Makes an edged label in two given colours, empty until a prefix object supplies its text.
 */
#include "character/widget/CharacterNamePrefix.h"

namespace jqv {

CharacterNamePrefix* CharacterNamePrefix::create(const engine::Color3B& fill, const engine::Color3B& edge)
{
    auto* pWidget = new CharacterNamePrefix();
    return engine::finishCreate(pWidget, pWidget->init(fill, edge));
}

bool CharacterNamePrefix::init(const engine::Color3B& fill, const engine::Color3B& edge)
{
    // The label must exist before setLabelColor, which works on it directly.
    if (!initLabel("", kFontSize)) {
        return false;
    }
    setLabelColor(fill, edge);
    return true;
}

void CharacterNamePrefix::setNamePrefix(const character::NamePrefix& prefix)
{
    showText(prefix.getText());
}

} // namespace jqv
