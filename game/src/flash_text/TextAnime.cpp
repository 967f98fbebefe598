/*
 * Turns marked-up text into one label per character and queues a delayed reveal for each. Layout
 * runs from splitLines through parseLine, which resolves the tags, to registerWord, which places
 * the labels in their line's group. Reveals live in an action manager owned by the text: reset
 * fills it, skip finishes what is left in it, and the state queries ask it what still runs.
 * Pausing acts on that manager as a scheduler target, not on single labels. The alignment and gap
 * setters only move what is already laid out.
 */
#include "flash_text/TextAnime.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "sprite/color/JQVColor.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <algorithm>
#include <sstream>

namespace jqv {

namespace {

constexpr const char* kStartTag = "<font";
constexpr const char* kEndTag = "</font>";
constexpr const char* kBackslashN = "\\n";
constexpr const char* kQuote = "\"";

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

bool startsAt(const std::string& text, std::size_t position, const char* target)
{
    // compare clamps the count to what is left of the text, so a shorter remainder is simply
    // unequal. The position may equal the text's size but must not exceed it.
    return text.compare(position, std::char_traits<char>::length(target), target) == 0;
}

// A size of decimal digits only, from 1 to the largest size a text may ask for; 0 otherwise.
int parseFontSize(const std::string& value)
{
    // Three digits at most keep stoi from overflowing. "032" gives 32, while "+12", "1000" and
    // "000" all end as 0.
    if (value.empty() || value.size() > 3 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    const int size = std::stoi(value);
    return size <= TextAnime::kMaxFontSize ? size : 0;
}

} // namespace

// The defaults are shared by all texts. Font name, size and colour are read while a text is laid
// out, so changing them leaves existing labels as they are.
std::string TextAnime::s_defaultFontName = "Arial";
int TextAnime::s_defaultFontSize = 32;
std::string TextAnime::s_defaultFontColor = "normal";
// In seconds. Both durations are read by reset, so a change reaches a text already laid out at its
// next reset.
float TextAnime::s_defaultFadeInDuration = 0.05f;
float TextAnime::s_defaultNextWordDelayDuration = 0.03f;
engine::RefPtr<engine::IntervalAction> TextAnime::s_pExtraWordAction;

bool TextAnime::ChangeParam::pop()
{
    // top() and push() read the last entry, so the stack must never become empty, however many end
    // tags a text has.
    if (m_settings.size() <= 1) {
        return false;
    }
    m_settings.pop_back();
    return true;
}

void TextAnime::TextLine::initLine()
{
    clearLine();
    pGroup = gui::Group::create();
    pGroup->setAlign(gui::Group::kAlignFloating);
    // Sized once its words are in (addTextLine): fitting it to every word as it comes would make a
    // long line cost the square of its length.
    pGroup->setAutoSize(false);
    pGroup->setGap(0.0f);
    pGroup->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    pGroup->setPosition(0.0f, 0.0f);
}

void TextAnime::TextLine::clearLine()
{
    if (pGroup) {
        pGroup->removeAllChildComponents();
    }
    words.clear();
}

TextAnime::TextAnime() : m_pActionManager(engine::ActionManager::create())
{
    scheduler().scheduleUpdate(m_pActionManager.get(), 0, false);
}

TextAnime::~TextAnime()
{
    clearText();
    // Undoes the scheduling done in the constructor, while this object still holds its reference
    // to the manager.
    scheduler().unscheduleUpdate(m_pActionManager.get());
}

TextAnime* TextAnime::create(const std::string& text, const engine::Rect& rect)
{
    auto* pText = new TextAnime();
    return engine::finishCreate(pText, pText->initialize(text, rect));
}

void TextAnime::setDefaultFontName(const std::string& name)
{
    if (!name.empty()) {
        s_defaultFontName = name;
    }
}

void TextAnime::setDefaultFontSize(int size)
{
    if (size > 0) {
        s_defaultFontSize = size;
    }
}

void TextAnime::setDefaultFontColor(const std::string& name)
{
    if (!name.empty()) {
        s_defaultFontColor = name;
    }
}

void TextAnime::setDefaultFadeInTime(float seconds)
{
    if (seconds >= 0.0f) {
        s_defaultFadeInDuration = seconds;
    }
}

void TextAnime::setDefaultNextWordDelayTime(float seconds)
{
    // Zero is accepted, unlike for the font size, and makes all characters start together because
    // reset then adds nothing to the delay.
    if (seconds >= 0.0f) {
        s_defaultNextWordDelayDuration = seconds;
    }
}

void TextAnime::setExtraWordAction(engine::IntervalAction* pAction)
{
    s_pExtraWordAction = pAction;
}

std::vector<std::string> TextAnime::splitLines(const std::string& text)
{
    // getline yields nothing after a final newline, so without this extra one "a\n" would give one
    // line instead of two, and an empty text none.
    std::string whole = text + "\n";
    replaceText(whole, kBackslashN, "\n");
    std::vector<std::string> lines;
    std::istringstream in(whole);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<TextAnime::Word> TextAnime::parseLine(const std::string& line, ChangeParam& settings)
{
    std::vector<Word> words;
    std::size_t position = 0;
    while (position < line.size()) {
        const std::size_t length = checkWordOffset(static_cast<unsigned char>(line[position]));
        // A length of 0 would never advance the position, and a character cut short would put a
        // broken string into a label. The words collected so far are kept.
        if (length == 0 || position + length > line.size()) {
            break;
        }
        if (length == 1 && line[position] == '<') {
            bool markup = replaceFontStartTag(line, position, settings);
            // The call stands left of the "||" so that it runs even after a start tag matched. It
            // then looks at the position just behind that tag, which may already be the line's
            // end; the continue leads back to the loop's bounds check.
            markup = replaceFontEndTag(line, position, settings) || markup;
            if (markup) {
                continue;
            }
        }
        words.push_back({line.substr(position, length), settings.top()});
        position += length;
    }
    return words;
}

bool TextAnime::isFindTarget(std::size_t& position, const std::string& text, const std::string& target,
                             std::size_t from)
{
    const std::size_t found = text.find(target, from);
    if (found == std::string::npos) {
        return false;
    }
    // Written on success only, so a caller's position survives a failed search. As `from` is
    // passed by value, replaceText can use one variable for both.
    position = found;
    return true;
}

void TextAnime::replaceText(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty()) {
        return;
    }
    std::size_t position = 0;
    while (isFindTarget(position, text, from, position)) {
        text.replace(position, from.size(), to);
        // Steps over the inserted text, so a replacement that contains `from` is not found again
        // and the loop ends.
        position += to.size();
    }
}

void TextAnime::cutText(std::string& out, const std::string& text, const std::string& open,
                        const std::string& close, std::size_t from)
{
    out.clear();
    std::size_t begin = 0;
    if (!isFindTarget(begin, text, open, from)) {
        return;
    }
    // The search for `close` starts behind `open`, which lets the same quote mark serve as both.
    begin += open.size();
    std::size_t end = 0;
    if (isFindTarget(end, text, close, begin)) {
        out = text.substr(begin, end - begin);
    }
}

// Judges by the lead byte alone; the bytes after it are not checked. 0xE3 gives 3, while the
// continuation bytes 0x80 to 0xBF and anything from 0xF8 up give 0.
std::size_t TextAnime::checkWordOffset(unsigned char lead)
{
    if (lead <= 0x7F) {
        return 1;
    }
    if (lead >= 0xC0 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF7) {
        return 4;
    }
    return 0;
}

bool TextAnime::replaceFontStartTag(const std::string& line, std::size_t& position, ChangeParam& settings)
{
    std::size_t close = 0;
    if (!startsAt(line, position, kStartTag) || !isFindTarget(close, line, ">", position)) {
        return false;
    }
    const std::string tag = line.substr(position, close - position);
    // Pushed before the attributes are read and even if none is usable, so that the matching end
    // tag removes this level and not an outer one.
    settings.push();
    std::size_t found = 0;
    if (isFindTarget(found, tag, "size", 0)) {
        std::string value;
        // In <font size="24"> the name is found at 6, the quotes at 11 and 14, and the value is
        // "24".
        cutText(value, tag, kQuote, kQuote, found);
        if (const int size = parseFontSize(value)) {
            // Changes only the pushed copy. After a bad size the text goes on with the surrounding
            // one.
            settings.top().fontSize = size;
        } else {
            log::push(log::Skit, log::Error, "incorrect font size specified format");
        }
    }
    // Searched from the start of the tag again, so size and color may come in either order.
    if (isFindTarget(found, tag, "color", 0)) {
        std::string value;
        cutText(value, tag, kQuote, kQuote, found);
        if (!value.empty()) {
            settings.top().colorName = value;
        }
    }
    position = close + 1;
    return true;
}

bool TextAnime::replaceFontEndTag(const std::string& line, std::size_t& position, ChangeParam& settings)
{
    if (!startsAt(line, position, kEndTag)) {
        return false;
    }
    // The result is ignored: with only the base left the tag is still consumed, and the font stays
    // as it is.
    settings.pop();
    position += std::char_traits<char>::length(kEndTag);
    return true;
}

bool TextAnime::initialize(const std::string& text, const engine::Rect& rect)
{
    // One stack serves all lines, so a font tag opened on one line stays in force on the next
    // until its end tag.
    ChangeParam settings({s_defaultFontSize, s_defaultFontColor});
    clearText();
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Must precede the lines, since addTextLine measures down from this height.
    setContentSize(rect.size);
    setPosition(rect.origin);
    for (const std::string& line : splitLines(text)) {
        if (!addTextLine(line, settings)) {
            return false;
        }
    }
    return true;
}

bool TextAnime::addTextLine(const std::string& line, ChangeParam& settings)
{
    // The top edge of the new line is the text's height less the heights of the lines above. In a
    // text 200 high, after lines of 40 and 30, it is 130.
    float top = getContentSize().height;
    for (const TextLine& added : m_lines) {
        top -= added.pGroup->getContentSize().height;
    }
    m_lines.emplace_back();
    TextLine& textLine = m_lines.back();
    textLine.initLine();
    engine::Vec2 cursor;
    for (const Word& word : parseLine(line, settings)) {
        registerWord(textLine, cursor, word);
    }
    // A line without characters still takes a line's height.
    if (textLine.words.empty()) {
        registerWord(textLine, cursor, {" ", settings.top()});
    }
    gui::Group& group = *textLine.pGroup;
    // Switched on before the size is read, so that the size covers all labels of the line.
    group.setAutoSize(true);
    const engine::Size& size = group.getContentSize();
    // With the anchor (0, 1) from initLine this comes to x 0 and y `top`; the formula also holds
    // for other anchors.
    group.setPosition(size.width * group.getAnchorPoint().x,
                      top - size.height * (1.0f - group.getAnchorPoint().y));
    addChild(&group);
    return true;
}

void TextAnime::registerWord(TextLine& line, engine::Vec2& cursor, const Word& word)
{
    if (word.character.empty()) {
        return;
    }
    gui::LabelTTF* pLabel =
        gui::LabelTTF::create(word.character, s_defaultFontName, static_cast<float>(word.setting.fontSize));
    pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = pLabel->getContentSize();
    // Labels are placed by their centres, so the cursor moves half a width before and half after.
    // Widths 20 and 30 put the centres at 10 and 35 and leave the cursor at 50.
    cursor.x += size.width * 0.5f;
    // Half of the label's own height sets its lower edge at 0, so characters of different sizes
    // share a bottom line.
    cursor.y = size.height * 0.5f;
    pLabel->setPosition(cursor);
    pLabel->setColor(JQVColor::getColor("text_" + word.setting.colorName));
    pLabel->setOpacity(0);
    cursor.x += size.width * 0.5f;
    line.words.emplace_back(pLabel);
    line.pGroup->addChildComponent(pLabel);
}

void TextAnime::play()
{
    if (isActionManagerPaused()) {
        scheduler().resumeTarget(m_pActionManager.get());
    }
}

void TextAnime::pause()
{
    if (!isActionManagerPaused()) {
        // Halts the manager as a whole, so the delays still waiting stop together with the fades
        // in progress.
        scheduler().pauseTarget(m_pActionManager.get());
    }
}

void TextAnime::reset(bool paused)
{
    // Without this a second reset would leave two reveals on each label, both under the same tag.
    m_pActionManager->removeAllActions();
    // Runs on across lines. With the initial defaults, 0.03 s apart and 0.05 s long, the third
    // character fades from 0.06 s to 0.11 s, overlapping its neighbours.
    float delay = 0.0f;
    for (const TextLine& line : m_lines) {
        for (const auto& pWord : line.words) {
            pWord->setOpacity(0);
            engine::FiniteTimeAction* pReveal = engine::FadeIn::create(s_defaultFadeInDuration);
            if (s_pExtraWordAction) {
                // Each label gets a clone, so the shared action itself is never the one that runs.
                pReveal = engine::Spawn::create({pReveal, s_pExtraWordAction->clone()});
            }
            engine::Sequence* pSequence = engine::Sequence::create({engine::Delay::create(delay), pReveal});
            // The tag sits on the whole sequence, so skip finishes the delay, the fade and the
            // extra action in one go.
            pSequence->setTag(kWordActionTag);
            m_pActionManager->addAction(pSequence, pWord.get(), false);
            delay += s_defaultNextWordDelayDuration;
        }
    }
    if (paused) {
        pause();
    }
}

void TextAnime::skip()
{
    // The manager stands still while the reveals are finished one by one. The closing play also
    // resumes a text that was paused before the skip.
    pause();
    for (const TextLine& line : m_lines) {
        for (const auto& pWord : line.words) {
            // A null lookup result stays null through the cast, so a label with no reveal left is
            // passed over.
            if (auto* pAction = dynamic_cast<engine::IntervalAction*>(
                    m_pActionManager->getActionByTag(kWordActionTag, pWord.get()))) {
                m_pActionManager->finishAction(pAction);
            }
        }
    }
    play();
}

bool TextAnime::isEnded() const
{
    // Walks backwards because the last characters start last: during a reveal the first label
    // asked usually settles the answer. A text without queued reveals, such as one not yet reset,
    // counts as ended.
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
        for (auto word = line->words.rbegin(); word != line->words.rend(); ++word) {
            if (m_pActionManager->getNumberOfRunningActionsInTarget(word->get()) > 0) {
                return false;
            }
        }
    }
    return true;
}

bool TextAnime::isPlaying() const
{
    return !isEnded() && !isActionManagerPaused();
}

bool TextAnime::isPaused() const
{
    // An ended text is neither playing nor paused, even while its manager is paused.
    return !isEnded() && isActionManagerPaused();
}

bool TextAnime::isActionManagerPaused() const
{
    return scheduler().isTargetPaused(m_pActionManager.get());
}

void TextAnime::setTextAlign(TextAlignment align)
{
    const float width = getContentSize().width;
    for (const TextLine& line : m_lines) {
        gui::Group& group = *line.pGroup;
        const float lineWidth = group.getContentSize().width;
        const float anchorX = group.getAnchorPoint().x;
        if (align == kAlignLeft) {
            group.setPositionX(lineWidth * anchorX);
        } else if (align == kAlignRight) {
            group.setPositionX(width - lineWidth * (1.0f - anchorX));
        } else if (align == kAlignCenter) {
            // Relies on the anchor x of 0 set by initLine, which the other two cases take into
            // account themselves.
            group.setPositionX((width - lineWidth) * 0.5f);
        }
    }
}

void TextAnime::setWordAlign(TextAlignment align)
{
    for (const TextLine& line : m_lines) {
        const float lineHeight = line.pGroup->getContentSize().height;
        for (const auto& pWord : line.words) {
            const float height = pWord->getContentSize().height;
            const float anchorY = pWord->getAnchorPoint().y;
            if (align == kAlignTop) {
                pWord->setPositionY(lineHeight - height * (1.0f - anchorY));
            } else if (align == kAlignBottom) {
                pWord->setPositionY(height * anchorY);
            } else if (align == kAlignCenter) {
                pWord->setPositionY(lineHeight * 0.5f);
            }
        }
    }
}

void TextAnime::setLineGap(float gap)
{
    float y = getContentSize().height;
    for (const TextLine& line : m_lines) {
        gui::Group& group = *line.pGroup;
        const float height = group.getContentSize().height;
        group.setPositionY(y - (1.0f - group.getAnchorPoint().y) * height);
        // With a height of 200, lines of 40 and 30 and a gap of 10, the top edges lie at 200 and
        // 150. The gap is not stored, so a new initialize stacks the lines without it.
        y -= height + gap;
    }
}

engine::Rect TextAnime::getRect() const
{
    // Has the form initialize takes: the origin is the node's position and the size its content
    // size.
    return engine::Rect(getPosition(), getContentSize());
}

gui::Group* TextAnime::getLineGroup(std::size_t index) const
{
    return index < m_lines.size() ? m_lines[index].pGroup.get() : nullptr;
}

const std::vector<engine::RefPtr<gui::LabelTTF>>* TextAnime::getLineWords(std::size_t index) const
{
    // Points into m_lines, so it is good only until clearText or a new initialize empties them.
    return index < m_lines.size() ? &m_lines[index].words : nullptr;
}

void TextAnime::clearText()
{
    // The lines, the action manager and the child nodes all lead to the same labels, so the three
    // are emptied together and no reveal is left for a label that is gone.
    for (TextLine& line : m_lines) {
        line.clearLine();
    }
    m_lines.clear();
    m_pActionManager->removeAllActions();
    removeAllChildren();
}

} // namespace jqv
