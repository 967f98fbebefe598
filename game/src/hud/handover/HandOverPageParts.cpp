/*
 * Makes the pictures, labels, buttons and text field that the hand-over pages consist of, and
 * animates and switches them. The make functions return null on failure instead of a half-built
 * part, so a page's init can create everything and check once. addFadingParts and fadeInChildren
 * belong together: the first adds the parts transparent, the second brings them in one after
 * another.
 */
#include "hud/handover/HandOverPageParts.h"

#include "gui/Button.h"
#include "gui/GUITextAlignment.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/TextInput.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv::handoverpage {

namespace {

constexpr float kPressedScale = 0.9f;
const engine::Color3B kPressedTint(225, 225, 225);
constexpr float kSlide = 50.0f;
constexpr float kFadeSeconds = 0.1f;
// Shorter than one fade, so neighbouring fades overlap: with 0.1 s and 0.03 s up to four children
// move at once.
constexpr float kStagger = 0.03f;
constexpr float kCodeFontSize = 24.0f;
const engine::Color3B kPlaceholderGrey(128, 128, 128);

} // namespace

// The key repeats the table's name, as in "handover_texts.strWarning".
std::string text(const std::string& key)
{
    return LocalizeText::get(kTextTable, key).string_value();
}

gui::Button* makeButton(const std::string& image, const std::string& cover)
{
    gui::Image* pNormal = gui::Image::create(image);
    // The pressed state needs an image of its own, because the scale and tint set below would
    // otherwise change the normal state too.
    gui::Image* pHighlighted = gui::Image::create(image);
    gui::Image* pCover = cover.empty() ? nullptr : gui::Image::create(cover);
    gui::Button* pButton = gui::Button::create();
    // An empty cover name is allowed and leaves the button without a disabled picture; a named
    // cover that fails to load fails the whole button.
    if (!pNormal || !pHighlighted || (!cover.empty() && !pCover) || !pButton) {
        return nullptr;
    }
    pHighlighted->setScale(kPressedScale);
    pHighlighted->setColor(kPressedTint);
    pButton->setNormalComponent(pNormal);
    pButton->setHighlightedComponent(pHighlighted);
    if (pCover) {
        pButton->setDisabledComponent(pCover);
    }
    return pButton;
}

gui::Image9Slice* makeSlice(const std::string& path, const engine::Size& size)
{
    gui::Image9Slice* pSlice = gui::Image9Slice::create(path);
    if (pSlice) {
        pSlice->setContentSize(size);
    }
    return pSlice;
}

gui::LabelTTF* makeLabel(const std::string& text, float fontSize, const engine::Color3B& color)
{
    gui::LabelTTF* pLabel = gui::LabelTTF::create(text, kFontName, fontSize);
    if (pLabel) {
        pLabel->setColor(color);
    }
    return pLabel;
}

gui::Component* makeTitlePlate(const std::string& titleImage)
{
    gui::Image* pTitle = gui::Image::create(titleImage);
    if (!pTitle) {
        return nullptr;
    }
    // The picture is made first because the plate's size follows from it: a 300 by 40 title gets a
    // 350 by 50 plate and sits at (175, 25).
    const engine::Size titleSize = pTitle->getContentSize();
    gui::Image9Slice* pPlate = makeSlice("gui/title/image9Slice/takeover02_parts02.png",
                                         engine::Size(titleSize.width + 50.0f, titleSize.height + 10.0f));
    if (!pPlate) {
        return nullptr;
    }
    pTitle->setPosition(pPlate->getContentSize().width / 2, pPlate->getContentSize().height / 2);
    pPlate->addChildComponent(pTitle);
    return pPlate;
}

gui::TextInput* makeCodeInput(const engine::Size& size, const std::string& placeholder)
{
    gui::TextInput* pInput = gui::TextInput::create(size, kFontName, kCodeFontSize);
    if (!pInput) {
        return nullptr;
    }
    pInput->setPlaceholder(placeholder);
    pInput->setPlaceholderFont(kFontName, kCodeFontSize);
    pInput->setPlaceholderFontColor(kPlaceholderGrey);
    pInput->setReturnType(gui::TextInput::kReturnTypeDone);
    pInput->setInputMode(gui::TextInput::kInputModeSingleLine);
    pInput->setHorizontalAlignment(gui::kTextHorizontalAlignmentCenter);
    pInput->setVerticalAlignment(gui::kTextVerticalAlignmentCenter);
    return pInput;
}

// Expects the children to be at rest in their final places: each is set back by 50 and then moved
// by the same 50, so a child at x = 320 starts at 270 and ends at 320 again. All sequences start
// together, and only their leading delays stagger them: with a start delay of 0.2 the third child
// begins at 0.26 s and is done at 0.36 s.
void fadeInChildren(gui::Component& page, float startDelay)
{
    float delay = startDelay;
    for (engine::Node* pChild : page.getChildren()) {
        pChild->stopAllActions();
        pChild->setOpacity(0);
        pChild->setPositionX(pChild->getPositionX() - kSlide);
        pChild->runAction(engine::Sequence::create(
            {engine::Delay::create(delay),
             engine::Spawn::create({engine::FadeTo::create(kFadeSeconds, 255),
                                    engine::MoveBy::create(kFadeSeconds, engine::Vec2(kSlide, 0.0f))})}));
        delay += kStagger;
    }
}

void setButtonsTouchEnabled(std::initializer_list<gui::Button*> buttons, bool enabled)
{
    for (gui::Button* pButton : buttons) {
        // The pages pass their button members unchecked, which may still be null before init has
        // filled them.
        if (pButton) {
            pButton->setEnabled(enabled);
            pButton->setTouchEnabled(enabled);
        }
    }
}

// The title and the parts must not be null; the caller checks them beforehand. The title keeps its
// opacity.
void addFadingParts(gui::Component& page, gui::Component* pTitle,
                    std::initializer_list<gui::Component*> parts)
{
    page.addChildComponent(pTitle, kPartZOrder);
    for (gui::Component* pPart : parts) {
        page.addChildComponent(pPart, kPartZOrder);
        pPart->setOpacity(0);
    }
}

} // namespace jqv::handoverpage
