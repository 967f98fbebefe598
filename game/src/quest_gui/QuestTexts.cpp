/*
 * Looks quest texts up by key and builds the clear count line, filling one integer per pass so
 * that the second pass finds the conversion that the first one left open for the limit.
 */
#include "quest_gui/QuestTexts.h"

#include "base/utility/CheckedFormat.h"
#include "system/localize/LocalizeText.h"

namespace jqv::quest {

std::string questText(const char* pKey)
{
    return LocalizeText::get("quest_texts", pKey).string_value();
}

std::string clearCountText(int clears, int upperLimit)
{
    if (upperLimit < 1) {
        return checked_format::formatInteger(questText("quest_accept_clear_cnt"), clears).text;
    }
    // The two numbers go into the format's first two conversions.
    const checked_format::Result first =
        checked_format::formatInteger(questText("quest_accept_clear_cnt_upperlimit"), clears);
    return checked_format::formatInteger(first.text, upperLimit).text;
}

} // namespace jqv::quest
