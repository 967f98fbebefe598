/*
 * Limits the typed name when editing returns and then tells the owner through the stored callback.
 */
#include "community/NameSearchInputDelegate.h"

#include "base/utility/Unicode.h"
#include "gui/TextInput.h"

namespace jqv {

NameSearchInputDelegate* NameSearchInputDelegate::create()
{
    auto* pDelegate = new NameSearchInputDelegate();
    return engine::finishCreate(pDelegate, pDelegate->init());
}

std::size_t NameSearchInputDelegate::countCharacters(const std::string& text)
{
    return unicode::countCharacters(text);
}

void NameSearchInputDelegate::editingReturn(gui::TextInput* pSender)
{
    if (pSender) {
        const std::string text = pSender->getText();
        // Cutting comes before the callback, so a callback that reads the input sees the shortened
        // name. Ten characters become eight; exactly eight stay untouched.
        if (countCharacters(text) > static_cast<std::size_t>(kMaxNameCharacters)) {
            pSender->setText(unicode::StintString(text, kMaxNameCharacters, false));
        }
    }
    if (m_callback) {
        // Kept for the call: the callback may replace itself.
        const std::function<void()> callback = m_callback;
        callback();
    }
}

} // namespace jqv
