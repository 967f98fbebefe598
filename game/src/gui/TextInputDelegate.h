#pragma once

#include <string>

namespace jqv::gui {

class TextInput;

// Hears a text field's editing. Every operation does nothing unless overridden.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;

    virtual void editingDidBegin(TextInput* pSender) { static_cast<void>(pSender); }
    virtual void editingDidEnd(TextInput* pSender) { static_cast<void>(pSender); }
    virtual void editingTextChanged(TextInput* pSender, const std::string& text)
    {
        static_cast<void>(pSender);
        static_cast<void>(text);
    }
    virtual void editingReturn(TextInput* pSender) { static_cast<void>(pSender); }
};

} // namespace jqv::gui
