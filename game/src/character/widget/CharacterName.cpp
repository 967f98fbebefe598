/*
 * Builds an edged label from a name and passes later names to showText, which resizes the widget.
 */
#include "character/widget/CharacterName.h"

namespace jqv {

CharacterName* CharacterName::create(const std::string& name)
{
    auto* pWidget = new CharacterName();
    return engine::finishCreate(pWidget, pWidget->initLabel(name, kFontSize));
}

void CharacterName::setName(const std::string& name)
{
    showText(name);
}

} // namespace jqv
