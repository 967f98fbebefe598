/*
 * Wraps the engine's text label as a component, turning layout values into ones the engine takes.
 * The constructor creates the engine label, so the other methods use it without a null check, even
 * before init. Text passes through the base class first, which cuts it to the limit, and the shown
 * text is then handed on. Font, dimensions and alignment are kept in the engine label alone and
 * read back from it, while shadow and stroke settings are also stored here for later reuse.
 * Changes that can alter the extent end in takeTextSize, which copies the rendered size to the
 * component.
 */
#include "gui/LabelTTF.h"

#include "gui/GUIType.h"

#include "engine/text/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jqv::gui {

namespace {

constexpr float kDefaultFontSize = 12.0f;

// A layout's number as a whole count: negative and not-a-number give 0, a value beyond the type's
// range its largest value, anything else is cut toward zero.
template <class Whole> Whole wholeNumber(float value)
{
    // Written as a negated test so that not-a-number, for which each comparison is false, also
    // ends here.
    if (!(value > 0.0f)) {
        return 0;
    }
    // As a float the largest unsigned int, 4294967295, rounds up to 4294967296. The test below
    // therefore uses >=, which keeps a value of just that size from reaching the cast, where it
    // would be out of range.
    const auto largest = static_cast<float>(std::numeric_limits<Whole>::max());
    return value >= largest ? std::numeric_limits<Whole>::max() : static_cast<Whole>(value);
}

// Cuts both sides to whole points: 120.7 by -5 becomes 120 by 0.
engine::Size wholeDimensions(const engine::Size& dimensions)
{
    return engine::Size(static_cast<float>(wholeNumber<unsigned int>(dimensions.width)),
                        static_cast<float>(wholeNumber<unsigned int>(dimensions.height)));
}

// The range test relies on Left being the lowest and Right the highest of the alignment values; a
// new one has to lie between them or the test must change.
bool isKnown(GUITextHorizontalAlignment alignment)
{
    return alignment >= kTextHorizontalAlignmentLeft && alignment <= kTextHorizontalAlignmentRight;
}

bool isKnown(GUITextVerticalAlignment alignment)
{
    return alignment >= kTextVerticalAlignmentTop && alignment <= kTextVerticalAlignmentBottom;
}

// An unknown value falls to Left here. The setter filters such values with isKnown and keeps the
// old alignment, but initWithText does not, so there an unknown value means Left, or Top for the
// vertical one.
engine::TextHAlignment engineAlignment(GUITextHorizontalAlignment alignment)
{
    switch (alignment) {
    case kTextHorizontalAlignmentCenter:
        return engine::TextHAlignment::Center;
    case kTextHorizontalAlignmentRight:
        return engine::TextHAlignment::Right;
    default:
        return engine::TextHAlignment::Left;
    }
}

engine::TextVAlignment engineAlignment(GUITextVerticalAlignment alignment)
{
    switch (alignment) {
    case kTextVerticalAlignmentCenter:
        return engine::TextVAlignment::Center;
    case kTextVerticalAlignmentBottom:
        return engine::TextVAlignment::Bottom;
    default:
        return engine::TextVAlignment::Top;
    }
}

} // namespace

LabelTTF::LabelTTF() : m_pLabel(engine::TextLabel::create("", "", kDefaultFontSize))
{
    // Anchor and position put the engine label's lower-left corner on the component's own, so the
    // size taken over by takeTextSize covers the text exactly.
    m_pLabel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pLabel->setPosition(0.0f, 0.0f);
    addChild(m_pLabel.get());
}

LabelTTF::~LabelTTF() = default;

LabelTTF* LabelTTF::create()
{
    auto* pLabel = new LabelTTF();
    return engine::finishCreate(pLabel, pLabel->init());
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    // Passes the alignment on explicitly, because initWithText with the same three arguments
    // aligns left instead of centring.
    return create(text, fontName, fontSize, engine::Size(), kTextHorizontalAlignmentCenter,
                  kTextVerticalAlignmentTop);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const engine::Size& dimensions, GUITextHorizontalAlignment horizontal)
{
    return create(text, fontName, fontSize, dimensions, horizontal, kTextVerticalAlignmentTop);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const engine::Size& dimensions, GUITextHorizontalAlignment horizontal,
                           GUITextVerticalAlignment vertical)
{
    auto* pLabel = new LabelTTF();
    return engine::finishCreate(
        pLabel, pLabel->initWithText(text, fontName, fontSize, dimensions, horizontal, vertical));
}

LabelTTF* LabelTTF::createWithFontDefinition(const std::string& text,
                                             const engine::FontDefinition& definition)
{
    auto* pLabel = new LabelTTF();
    return engine::finishCreate(pLabel, pLabel->initWithTextAndDefinition(text, definition));
}

int LabelTTF::getGUIType() const
{
    return kGUI_LabelTTF;
}

bool LabelTTF::init()
{
    return initWithText("", "", kDefaultFontSize);
}

bool LabelTTF::initWithText(const std::string& text, const std::string& fontName, float fontSize)
{
    return initWithText(text, fontName, fontSize, engine::Size(), kTextHorizontalAlignmentLeft,
                        kTextVerticalAlignmentTop);
}

bool LabelTTF::initWithText(const std::string& text, const std::string& fontName, float fontSize,
                            const engine::Size& dimensions, GUITextHorizontalAlignment horizontal)
{
    return initWithText(text, fontName, fontSize, dimensions, horizontal, kTextVerticalAlignmentTop);
}

bool LabelTTF::initWithText(const std::string& text, const std::string& fontName, float fontSize,
                            const engine::Size& dimensions, GUITextHorizontalAlignment horizontal,
                            GUITextVerticalAlignment vertical)
{
    if (!Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The qualified call skips this class's setText, which would measure before the font is set.
    // It stores and cuts the text, and as updateLabel is empty here, the shown text has to be
    // handed to the engine label separately.
    Label::setText(text);
    m_pLabel->setString(getShownText());
    m_pLabel->setFontSize(fontSize);
    m_pLabel->setDimensions(wholeDimensions(dimensions));
    m_pLabel->setHorizontalAlignment(engineAlignment(horizontal));
    m_pLabel->setVerticalAlignment(engineAlignment(vertical));
    m_pLabel->setFontName(fontName);
    // Taken last, once text, font, dimensions and alignment are all in place.
    takeTextSize();
    return true;
}

bool LabelTTF::initWithTextAndDefinition(const std::string& text, const engine::FontDefinition& definition)
{
    if (!Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    Label::setText(text);
    // A copy, since the caller's definition is const; just its dimensions are replaced by whole
    // ones.
    engine::FontDefinition whole = definition;
    whole.dimensions = wholeDimensions(definition.dimensions);
    m_pLabel->setFontDefinition(whole);
    m_pLabel->setString(getShownText());
    takeTextSize();
    return true;
}

void LabelTTF::setText(const std::string& text)
{
    Label::setText(text);
    m_pLabel->setString(getShownText());
    takeTextSize();
}

void LabelTTF::setTextLimit(unsigned int limit, bool addDots)
{
    // Compares the limit alone, so a call that changes nothing but addDots ends here.
    if (limit == getTextLimit()) {
        return;
    }
    storeTextLimit(limit, addDots);
    adjustText();
    // Makes the cut text the full text, so a higher limit later brings nothing back: "Hello"
    // limited to 3 without dots is held as "Hel", and stays "Hel" at a limit of 5.
    setText(getShownText());
}

void LabelTTF::setBlendFunc(const engine::gfx::BlendFunc& blend)
{
    m_pLabel->setBlendFunc(blend);
}

const engine::gfx::BlendFunc& LabelTTF::getBlendFunc() const
{
    return m_pLabel->getBlendFunc();
}

void LabelTTF::setFlippedX(bool flipped)
{
    // The flip is set as the engine label's scale, which leaves the component's own scale free for
    // layouts and animations.
    m_pLabel->setScaleX(flipped ? -1.0f : 1.0f);
}

void LabelTTF::setFlippedY(bool flipped)
{
    m_pLabel->setScaleY(flipped ? -1.0f : 1.0f);
}

void LabelTTF::setContentSize(const engine::Size& /*contentSize*/)
{
    // The given size is dropped and the text's size taken again, so a layout that sizes its
    // components cannot pull the two apart.
    takeTextSize();
}

GUITextHorizontalAlignment LabelTTF::getHorizontalAlignment() const
{
    // Translated back from the engine label on each call; there is no copy in this class that
    // could fall out of step.
    switch (m_pLabel->getHorizontalAlignment()) {
    case engine::TextHAlignment::Center:
        return kTextHorizontalAlignmentCenter;
    case engine::TextHAlignment::Right:
        return kTextHorizontalAlignmentRight;
    default:
        return kTextHorizontalAlignmentLeft;
    }
}

GUITextVerticalAlignment LabelTTF::getVerticalAlignment() const
{
    switch (m_pLabel->getVerticalAlignment()) {
    case engine::TextVAlignment::Center:
        return kTextVerticalAlignmentCenter;
    case engine::TextVAlignment::Bottom:
        return kTextVerticalAlignmentBottom;
    default:
        return kTextVerticalAlignmentTop;
    }
}

const engine::Size& LabelTTF::getDimensions() const
{
    return m_pLabel->getDimensions();
}

float LabelTTF::getFontSize() const
{
    return m_pLabel->getFontSize();
}

const std::string& LabelTTF::getFontName() const
{
    return m_pLabel->getFontName();
}

void LabelTTF::setHorizontalAlignment(GUITextHorizontalAlignment alignment, bool /*update*/)
{
    if (isKnown(alignment)) {
        m_pLabel->setHorizontalAlignment(engineAlignment(alignment));
        takeTextSize();
    }
}

void LabelTTF::setVerticalAlignment(GUITextVerticalAlignment alignment, bool /*update*/)
{
    if (isKnown(alignment)) {
        m_pLabel->setVerticalAlignment(engineAlignment(alignment));
        takeTextSize();
    }
}

void LabelTTF::setDimensions(const engine::Size& dimensions, bool /*update*/)
{
    m_pLabel->setDimensions(wholeDimensions(dimensions));
    takeTextSize();
}

void LabelTTF::setFontSize(float fontSize)
{
    m_pLabel->setFontSize(fontSize);
    takeTextSize();
}

void LabelTTF::setFontName(const std::string& fontName)
{
    m_pLabel->setFontName(fontName);
    takeTextSize();
}

void LabelTTF::enableShadow(const engine::Size& offset, float opacity, float blur, bool /*update*/)
{
    // Kept as given, before clamping and rounding, so that enableShadow(bool) repeats the same
    // call and the getters return what was asked for.
    m_shadowOffset = offset;
    m_shadowOpacity = opacity;
    m_shadowBlur = blur;
    // The opacity is capped at 1 before scaling, as a byte would wrap: 1.5 would give 382 and end
    // up as 126. Now 1.5 gives 255, 0.5 gives 127, and a negative value or not-a-number gives 0.
    const auto alpha = static_cast<std::uint8_t>(wholeNumber<unsigned int>(std::min(opacity, 1.0f) * 255.0f));
    m_pLabel->enableShadow(engine::Color4B(0, 0, 0, alpha), offset, wholeNumber<int>(blur));
    takeTextSize();
}

void LabelTTF::enableShadow(bool update)
{
    // The copy keeps the argument from being a reference to the very member the called method
    // assigns. Before a first shadow was set, the stored opacity of 0 makes the shadow fully
    // transparent.
    enableShadow(engine::Size(m_shadowOffset), m_shadowOpacity, m_shadowBlur, update);
}

void LabelTTF::enableStroke(const engine::Color3B& color, float size, bool /*update*/)
{
    m_strokeColor = color;
    m_strokeSize = size;
    // The size is cut, not rounded: 1.9 becomes 1, and anything below 1 becomes 0.
    m_pLabel->enableOutline(engine::Color4B(color, 255), wholeNumber<int>(size));
    takeTextSize();
}

void LabelTTF::enableStroke(std::uint8_t r, std::uint8_t g, std::uint8_t b, float size, bool update)
{
    enableStroke(engine::Color3B(r, g, b), size, update);
}

void LabelTTF::enableStroke(bool update)
{
    enableStroke(engine::Color3B(m_strokeColor), m_strokeSize, update);
}

void LabelTTF::disableShadow(bool /*update*/)
{
    // The stored shadow and stroke settings survive this. Where the outline should outlast the
    // shadow, enableStroke(bool) brings it back with its last colour and size.
    m_pLabel->disableEffects();
    takeTextSize();
}

void LabelTTF::disableStroke(bool /*update*/)
{
    m_pLabel->disableEffects();
    takeTextSize();
}

void LabelTTF::setFontFillColor(const engine::Color3B& color, bool /*update*/)
{
    // A colour does not alter the text's extent, so the size is not taken again.
    m_pLabel->setTextColor(engine::Color4B(color, 255));
}

void LabelTTF::setFontFillColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, bool update)
{
    setFontFillColor(engine::Color3B(r, g, b), update);
}

void LabelTTF::takeTextSize()
{
    // The qualified call is essential: this class's own setContentSize calls takeTextSize, and the
    // two would call each other without end.
    Component::setContentSize(m_pLabel->getContentSize());
}

} // namespace jqv::gui
