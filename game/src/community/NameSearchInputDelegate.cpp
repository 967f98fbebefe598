#include "community/NameSearchInputDelegate.h"

#include "gui/TextInput.h"
#include "system/logging/Log.h"
#include "system/utility/Unicode.h"

namespace jqv {

NameSearchInputDelegate* NameSearchInputDelegate::create()
{
    auto* pDelegate = new NameSearchInputDelegate();
    return engine::finishCreate(pDelegate, pDelegate->init());
}

std::size_t NameSearchInputDelegate::countCharacters(const std::string& text)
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
        if (at + length > text.size()) {
            break;
        }
        at += length;
        ++count;
    }
    return count;
}

void NameSearchInputDelegate::editingReturn(gui::TextInput* pSender)
{
    if (pSender) {
        const std::string text = pSender->getText();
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
