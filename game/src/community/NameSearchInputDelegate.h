#pragma once

#include "gui/TextInputDelegate.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <functional>
#include <string>

namespace jqv {

// The character name input's delegate: the edit dialog opens on the text as it is, and the return
// key cuts a name of more than eight characters to its first eight before it calls back.
class NameSearchInputDelegate : public gui::TextInputDelegate, public engine::Ref {
public:
    static constexpr int kMaxNameCharacters = 8;

    // Autoreleased.
    static NameSearchInputDelegate* create();

    // The UTF-8 characters of the text counted by their lead bytes (the 5- and 6-byte forms
    // included); a character that would run past the end is not counted, and counting stops, logged,
    // at a byte that cannot lead one.
    static std::size_t countCharacters(const std::string& text);

    bool init() { return true; }
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

    void editingReturn(gui::TextInput* pSender) override;

protected:
    NameSearchInputDelegate() = default;
    ~NameSearchInputDelegate() override = default;

private:
    std::function<void()> m_callback;
};

} // namespace jqv
