/*
 * Supplies the base spawner's empty action and the number reader behind the parse template, which
 * derived spawners use to turn text arguments into floats.
 */
#include "gui/IActionSpawner.h"

#include <cctype>
#include <charconv>

namespace jqv::gui {

// Spawners that make an action override this; callers of the base get null and must allow for it.
engine::FiniteTimeAction* IActionSpawner::createAction(float, const Arguments*) const
{
    return nullptr;
}

float IActionSpawner::parseNumber(const std::string& text)
{
    const char* pBegin = text.data();
    const char* pEnd = pBegin + text.size();
    // std::from_chars skips neither leading spaces nor a plus sign, so both are stepped over here.
    // The cast is needed because std::isspace is undefined for negative char values.
    while (pBegin != pEnd && std::isspace(static_cast<unsigned char>(*pBegin))) {
        ++pBegin;
    }
    if (pBegin != pEnd && *pBegin == '+') {
        ++pBegin;
    }
    float value = 0.0f;
    const std::from_chars_result result = std::from_chars(pBegin, pEnd, value);
    // Text after the number is no error, so " +0.5f" gives 0.5. Empty text, text with no number
    // and a value out of float's range such as "1e50" all give 0, which replaces the caller's
    // default.
    return result.ec == std::errc() ? value : 0.0f;
}

} // namespace jqv::gui
