#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class ActionManager;
}

namespace jqv {

namespace gui {
class Group;
class LabelTTF;
} // namespace gui

// A text revealed character by character, as stories and dialogues are typed out: every character
// is a label of its own, invisible until it fades in a fixed time after the one before. Inside the
// text, "<font size=\"N\" color=\"name\">" ... "</font>" changes size and colour (the colour is the
// named colour "text_" + name), and a newline or a backslash followed by n breaks the line. A "<"
// that begins no whole tag is a character like any other, and an end tag with no start tag before
// it is dropped.
//
// The reveal runs on an action manager of the text's own, updated by the scheduler every frame at
// priority 0, so one text pauses and skips without touching any other animation. `initialize` lays
// the characters out invisibly; the first `reset` starts the reveal. Main thread only.
class TextAnime : public engine::Node {
public:
    enum TextAlignment : int {
        kAlignCenter = 0,
        kAlignLeft = 1,
        kAlignRight = 2,
        kAlignTop = 3,
        kAlignBottom = 4,
    };

    // The tag of every character's reveal.
    static constexpr int kWordActionTag = 7657272;
    // Font sizes a text may ask for.
    static constexpr int kMaxFontSize = 999;

    // The font a character is drawn with: the top of the settings stack.
    struct FontSetting {
        int fontSize = 0;
        std::string colorName;
    };

    // The stack of font settings that the tags push and pop; its base entry stays.
    class ChangeParam {
    public:
        explicit ChangeParam(FontSetting base) : m_settings{std::move(base)} {}
        // Another copy of the top.
        void push() { m_settings.push_back(m_settings.back()); }
        // False, leaving the base, when only the base is left.
        bool pop();
        FontSetting& top() { return m_settings.back(); }
        const FontSetting& top() const { return m_settings.back(); }
        std::size_t size() const { return m_settings.size(); }

    private:
        std::vector<FontSetting> m_settings;
    };

    // One character of a line with the font it is drawn in.
    struct Word {
        std::string character;
        FontSetting setting;
    };

    struct TextLine {
        engine::RefPtr<gui::Group> pGroup;
        std::vector<engine::RefPtr<gui::LabelTTF>> words;

        void initLine();
        void clearLine();
    };

    // Null when `initialize` fails.
    static TextAnime* create(const std::string& text, const engine::Rect& rect);

    static void setDefaultFontName(const std::string& name);
    static const std::string& getDefaultFontName() { return s_defaultFontName; }
    static void setDefaultFontSize(int size);
    static int getDefaultFontSize() { return s_defaultFontSize; }
    static void setDefaultFontColor(const std::string& name);
    static const std::string& getDefaultFontColor() { return s_defaultFontColor; }
    static void setDefaultFadeInTime(float seconds);
    static float getDefaultFadeInTime() { return s_defaultFadeInDuration; }
    static void setDefaultNextWordDelayTime(float seconds);
    static float getDefaultNextWordDelayTime() { return s_defaultNextWordDelayDuration; }
    // Run, cloned, on each character together with its fade-in; null for none.
    static void setExtraWordAction(engine::IntervalAction* pAction);
    static engine::IntervalAction* getExtraWordAction() { return s_pExtraWordAction.get(); }

    // The text split into lines: every backslash-n pair becomes a newline, and each newline ends a
    // line (an empty text is one empty line).
    static std::vector<std::string> splitLines(const std::string& text);
    // The characters of one line with their fonts, the tags applied to `settings`. The walk ends
    // at a byte that cannot begin a character and at a character cut short by the end.
    static std::vector<Word> parseLine(const std::string& line, ChangeParam& settings);

    // Whether `target` occurs in `text` at or after `from`; `position` is set to where.
    static bool isFindTarget(std::size_t& position, const std::string& text, const std::string& target,
                             std::size_t from);
    // Every occurrence of a non-empty `from`, left to right.
    static void replaceText(std::string& text, const std::string& from, const std::string& to);
    // `out` becomes what lies between the first `open` at or after `from` and the next `close`;
    // empty when either is missing.
    static void cutText(std::string& out, const std::string& text, const std::string& open,
                        const std::string& close, std::size_t from);
    // The length of the UTF-8 character the byte begins, 0 for a byte that begins none.
    static std::size_t checkWordOffset(unsigned char lead);
    // A start tag at the position: pushes a setting changed by its size and colour and moves past
    // it; false, moving nothing, for anything else.
    static bool replaceFontStartTag(const std::string& line, std::size_t& position, ChangeParam& settings);
    // An end tag at the position: pops a setting (never the base) and moves past it; false for
    // anything else.
    static bool replaceFontEndTag(const std::string& line, std::size_t& position, ChangeParam& settings);

    // Lays the text out in the rectangle (its origin the text's position), every character invisible.
    bool initialize(const std::string& text, const engine::Rect& rect);

    void play();
    void pause();
    // Starts the reveal again from the first character; with `paused` it waits for `play`.
    void reset(bool paused);
    // Shows every character at once.
    void skip();
    bool isEnded() const;
    bool isPlaying() const;
    bool isPaused() const;

    // Lines across the text: centre, left or right; other values change nothing.
    void setTextAlign(TextAlignment align);
    // Characters within their line: centre, top or bottom; other values change nothing.
    void setWordAlign(TextAlignment align);
    // Stacks the lines from the top with the gap between them.
    void setLineGap(float gap);

    engine::Rect getRect() const;
    std::size_t getLinesCount() const { return m_lines.size(); }
    // Null past the last line.
    gui::Group* getLineGroup(std::size_t index) const;
    const std::vector<engine::RefPtr<gui::LabelTTF>>* getLineWords(std::size_t index) const;

    void clearText();

protected:
    TextAnime();
    ~TextAnime() override;

private:
    static std::string s_defaultFontName;
    static int s_defaultFontSize;
    static std::string s_defaultFontColor;
    static float s_defaultFadeInDuration;
    static float s_defaultNextWordDelayDuration;
    static engine::RefPtr<engine::IntervalAction> s_pExtraWordAction;

    bool addTextLine(const std::string& line, ChangeParam& settings);
    void registerWord(TextLine& line, engine::Vec2& cursor, const Word& word);
    bool isActionManagerPaused() const;

    engine::RefPtr<engine::ActionManager> m_pActionManager;
    std::vector<TextLine> m_lines;
};

} // namespace jqv
