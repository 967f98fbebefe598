/*
 * Clears the name input when editing begins and trims the name when it ends, leaving the counting
 * of characters to the shared Unicode helper.
 */
#include "entrance_make/CharMakeInputDelegate.h"

#include "base/utility/Unicode.h"
#include "gui/TextInput.h"

namespace jqv {

CharMakeInputDelegate* CharMakeInputDelegate::create()
{
    auto* pDelegate = new CharMakeInputDelegate();
    return engine::finishCreate(pDelegate, pDelegate->init());
}

std::size_t CharMakeInputDelegate::countCharacters(const std::string& text)
{
    return unicode::countCharacters(text);
}

void CharMakeInputDelegate::editingDidBegin(gui::TextInput* pSender)
{
    if (pSender) {
        pSender->setText("");
    }
}

void CharMakeInputDelegate::editingReturn(gui::TextInput* pSender)
{
    if (!pSender) {
        return;
    }
    const std::string text = pSender->getText();
    // The text is written back only when it is over the limit; a name of exactly eight characters
    // stays untouched.
    if (countCharacters(text) > static_cast<std::size_t>(kMaxNameCharacters)) {
        pSender->setText(unicode::StintString(text, kMaxNameCharacters, false));
    }
}

} // namespace jqv
