/*
 * Empties the name input when editing starts and, when it ends, cuts a name that is too long to
 * kMaxNameCharacters. countCharacters steps through the text from lead byte to lead byte, so the
 * limit applies to characters and not to bytes.
 */
#include "entrance/make/CharMakeInputDelegate.h"

#include "gui/TextInput.h"
#include "system/logging/Log.h"
#include "system/utility/Unicode.h"

namespace jqv {

CharMakeInputDelegate* CharMakeInputDelegate::create()
{
    auto* pDelegate = new CharMakeInputDelegate();
    return engine::finishCreate(pDelegate, pDelegate->init());
}

std::size_t CharMakeInputDelegate::countCharacters(const std::string& text)
{
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = unicode::characterLength(lead);
        if (length == 0) {
            log::push(log::Utility, log::Error, "[%x] invalid character code.", lead);
            log::push(log::System, log::Critical, "Assert failed: %s", "invalid character code.");
            break;
        }
        // A character cut off by the end of the text is left out: length 3 at offset 4 of a
        // six-byte text would reach 7, so the count so far is returned.
        if (at + length > text.size()) {
            break;
        }
        at += length;
        ++count;
    }
    return count;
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
    if (countCharacters(text) > static_cast<std::size_t>(kMaxNameCharacters)) {
        pSender->setText(unicode::StintString(text, kMaxNameCharacters, false));
    }
}

} // namespace jqv
