#pragma once

#include "gui/TextInputDelegate.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>

namespace jqv {

// The name input's rules in the character make window: the edit dialog opens empty, and a name of
// more than eight characters is cut to its first eight.
class CharMakeInputDelegate : public gui::TextInputDelegate, public engine::Ref {
public:
    static constexpr int kMaxNameCharacters = 8;

    // Autoreleased.
    static CharMakeInputDelegate* create();

    // The UTF-8 characters of the text, counted by their lead bytes; a character that would run past
    // the end is not counted, and counting stops (with an error in the log) at a byte that cannot
    // lead one.
    static std::size_t countCharacters(const std::string& text);

    bool init() { return true; }
    void editingDidBegin(gui::TextInput* pSender) override;
    void editingReturn(gui::TextInput* pSender) override;

protected:
    CharMakeInputDelegate() = default;
    ~CharMakeInputDelegate() override = default;
};

} // namespace jqv
