/*
 * Measures label texts and cuts them to a width. shorten takes the character count as its upper
 * bound and runs a binary search, writing trial texts into the label and reading back its width.
 * The label is both the measuring tool and the result, so its text changes during the search.
 */
#include "gift/GiftLabelShortener.h"

#include "base/logging/Log.h"
#include "base/utility/Unicode.h"
#include "gui/Label.h"

#include <cstdint>

namespace jqv {

namespace {

// The bytes of the character the lead byte starts, or 0 for a byte that starts none.
int sequenceLength(std::uint8_t lead)
{
    if (lead < 0x80) {
        return 1;
    }
    static constexpr struct {
        std::uint8_t mask;
        std::uint8_t value;
        int length;
    } kLeads[] = {{0xe0, 0xc0, 2}, {0xf0, 0xe0, 3}, {0xf8, 0xf0, 4}, {0xfc, 0xf8, 5}, {0xfe, 0xfc, 6}};
    // The mask keeps the length bits: 0xe3 & 0xf0 is 0xe0, so three bytes. A continuation byte
    // such as 0x81 matches no row.
    for (const auto& entry : kLeads) {
        if ((lead & entry.mask) == entry.value) {
            return entry.length;
        }
    }
    return 0;
}

bool fits(gui::Label& label, float width)
{
    return label.getContentSize().width <= width;
}

} // namespace

int GiftLabelShortener::countCharacters(const std::string& text)
{
    int count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const int length = sequenceLength(lead);
        if (length == 0) {
            log::push(log::Utility, log::Error, "[%x] invalid character code.", static_cast<unsigned>(lead));
            log::push(log::Utility, log::Error, "Assert failed: %s", "invalid character code.");
            break;
        }
        at += static_cast<std::size_t>(length);
        ++count;
    }
    return count;
}

void GiftLabelShortener::shorten(gui::Label& label, float width)
{
    const int count = countCharacters(label.getText());
    if (count <= 1 || fits(label, width)) {
        return;
    }
    const std::string original = label.getText();
    // The answer lies in [1, count - 1]: the most characters that fit, or one when none does.
    int low = 1;
    int high = count - 1;
    while (low < high) {
        // Rounds up so the range shrinks: with low 1 and high 2, rounding down would try 1
        // forever.
        const int middle = low + (high - low + 1) / 2;
        label.setText(unicode::StintString(original, middle, true));
        if (fits(label, width)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // The last trial may have been one that was too wide, so the found count is written again.
    label.setText(unicode::StintString(original, low, true));
}

} // namespace jqv
