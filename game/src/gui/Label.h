#pragma once

#include "gui/Component.h"

#include <string>

namespace jqv::gui {

// The base of every text component: the text as last set, the most characters to show (0: no
// limit) and the text actually shown, cut to the limit with "..." after it when asked. The subclass
// learns of a change of the shown text through `updateLabel`.
class Label : public Component {
public:
    // Nothing for the text already held; otherwise the shown text follows, cut to the limit.
    virtual void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    const std::string& getShownText() const { return m_shownText; }
    unsigned int getTextLimit() const { return m_textLimit; }
    bool isTextLimitAddDots() const { return m_addDots; }

    // The UTF-8 characters of the text, counted by their lead bytes up to the first sequence that
    // runs past the end or the first byte that cannot lead one (logged).
    static unsigned int countCharacters(const std::string& text);

protected:
    Label() = default;
    ~Label() override = default;

    virtual void updateLabel() = 0;

    void storeTextLimit(unsigned int limit, bool addDots);
    // Cuts the shown text to the limit; a limit of 0, and a limit of 1 with dots, never cut.
    void adjustText();

private:
    std::string m_text;
    std::string m_shownText;
    unsigned int m_textLimit = 0;
    bool m_addDots = false;
};

} // namespace jqv::gui
