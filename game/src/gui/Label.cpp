/*
 * Keeps the full text apart from the shown one, so that shortening never loses what was set.
 */
#include "gui/Label.h"

#include "base/utility/Unicode.h"

namespace jqv::gui {

void Label::setText(const std::string& text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    // Must come before adjustText, which returns without writing the shown text when nothing has
    // to be cut.
    m_shownText = text;
    adjustText();
    updateLabel();
}

unsigned int Label::countCharacters(const std::string& text)
{
    return static_cast<unsigned int>(unicode::countCharacters(text));
}

void Label::storeTextLimit(unsigned int limit, bool addDots)
{
    m_textLimit = limit;
    m_addDots = addDots;
}

void Label::adjustText()
{
    if (m_text.empty() || m_textLimit == 0) {
        return;
    }
    if (m_textLimit >= countCharacters(m_text)) {
        return;
    }
    // The dots count as one character: a limit of 10 keeps 9 with them, and a limit of 1 keeps
    // none, which leaves the shown text alone.
    const unsigned int kept = m_addDots ? m_textLimit - 1 : m_textLimit;
    if (kept == 0) {
        return;
    }
    m_shownText = unicode::StintString(m_text, static_cast<int>(kept), m_addDots);
}

} // namespace jqv::gui
