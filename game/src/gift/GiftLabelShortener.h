#pragma once

#include <string>

namespace jqv::gui {
class Label;
}

namespace jqv {

// Cuts a gift's title or message to the longest start that fits a width, followed by "...".
class GiftLabelShortener {
public:
    // The UTF-8 characters of the text by their lead bytes (one to six bytes); an invalid lead byte is
    // logged and ends the count.
    static int countCharacters(const std::string& text);
    // Leaves a text that fits; otherwise shows the most characters (at least one) whose shortened
    // text fits. The label's width does not fall when a character is added before the "...", so the
    // count is searched by halves instead of one character at a time.
    static void shorten(gui::Label& label, float width);
};

} // namespace jqv
