/*
 * Builds the label's text from the level number, so 12 reads "Lv 12". Creation and later changes
 * share one helper and therefore the same format.
 */
#include "character/widget/CharacterLevel.h"

#include <string>

namespace jqv {

namespace {

std::string levelText(unsigned int level)
{
    return "Lv " + std::to_string(level);
}

} // namespace

CharacterLevel* CharacterLevel::create(unsigned int level)
{
    auto* pWidget = new CharacterLevel();
    return engine::finishCreate(pWidget, pWidget->init(level));
}

bool CharacterLevel::init(unsigned int level)
{
    return initLabel(levelText(level), kFontSize);
}

void CharacterLevel::setLevel(unsigned int level)
{
    showText(levelText(level));
}

} // namespace jqv
