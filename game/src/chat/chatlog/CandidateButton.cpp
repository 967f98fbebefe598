/*
 * Shows a text candidate as a button in one of two looks, chosen by type. set fills the chosen
 * look through makeLook, sizes it through layoutLook and hands its parts to the Button. Both looks
 * stay in m_looks, so a reused button can switch type and text without building its images again.
 * The disabled state has no parts of its own and is shown by tinting the whole button.
 */
#include "chat/chatlog/CandidateButton.h"

#include "base/object/CCMakeShared.h"
#include "gui/Gui.h"
#include "gui/Image9Slice.h"
#include "gui/LabelEdge.h"

#include <algorithm>

namespace jqv::chat {

namespace {

const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kBlack{0, 0, 0};
const engine::Color3B kDisabled{128, 128, 128};

gui::LabelEdge* makeLabel(const std::string& text)
{
    gui::LabelEdge* pLabel =
        gui::LabelEdge::create(text, gui::GetDefaultFontType(), CandidateButton::kFontSize, kWhite, kBlack);
    if (pLabel) {
        pLabel->enableEdge(kBlack);
        pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    return pLabel;
}

} // namespace

const char* CandidateButton::imagePath(Type type)
{
    static const char* const kPaths[kTypeCount] = {"gui/common_base/re_button01.png",
                                                   "gui/common_base/re_button02.png"};
    // Any type but kType_Last falls back to the normal image, which keeps the index inside the
    // array.
    return kPaths[type == kType_Last ? kType_Last : kType_Normal];
}

std::shared_ptr<CandidateButton> CandidateButton::create()
{
    // A new button has no look yet; set must be called before it shows a candidate.
    auto* pButton = new CandidateButton();
    return cc_make_shared(engine::finishCreate(pButton, pButton->gui::Button::init()));
}

void CandidateButton::set(Type type, const std::string& text, int index)
{
    // Narrowed to the two known types, because m_type is the index into m_looks below.
    m_type = type == kType_Last ? kType_Last : kType_Normal;
    m_text = text;
    m_index = index;
    // The parts now attached may belong to the other look, so every slot is emptied before the new
    // ones go in. m_looks still holds the detached parts for later use.
    setNormalComponent(nullptr);
    setHighlightedComponent(nullptr);
    setNormalLabel(nullptr);
    setHighlightedLabel(nullptr);
    setDisabledComponent(nullptr);
    Look& look = m_looks[m_type];
    makeLook(look, m_type);
    // Has to follow makeLook, since the width is measured from labels that carry the new text.
    layoutLook(look);
    setNormalComponent(look.pNormalImage.get());
    setHighlightedComponent(look.pHighlightedImage.get());
    setNormalLabel(look.pNormalLabel.get());
    setHighlightedLabel(look.pHighlightedLabel.get());
    // The button takes the unscaled size of the normal image; the highlighted one does not affect
    // it.
    if (look.pNormalImage) {
        setContentSize(look.pNormalImage->getContentSize());
    }
}

// Creates what the look lacks and refreshes the text of what it has. A part that could not be
// created stays null and is tried again at the next set.
void CandidateButton::makeLook(Look& look, Type type)
{
    const float selectedScale = gui::GetDefaultSelectedScale();
    if (!look.pNormalImage) {
        look.pNormalImage = gui::Image9Slice::create(imagePath(type));
        if (look.pNormalImage) {
            look.pNormalImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        }
    }
    if (!look.pHighlightedImage) {
        look.pHighlightedImage = gui::Image9Slice::create(imagePath(type));
        if (look.pHighlightedImage) {
            look.pHighlightedImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            look.pHighlightedImage->setScale(selectedScale);
        }
    }
    if (!look.pNormalLabel) {
        look.pNormalLabel = makeLabel(m_text);
    } else {
        look.pNormalLabel->setText(m_text);
    }
    if (!look.pHighlightedLabel) {
        look.pHighlightedLabel = makeLabel(m_text);
        if (look.pHighlightedLabel) {
            // Scaled once on creation; a later change of text keeps it.
            look.pHighlightedLabel->setScale(selectedScale);
        }
    } else {
        look.pHighlightedLabel->setText(m_text);
    }
}

void CandidateButton::layoutLook(Look& look)
{
    const auto place = [](gui::Image9Slice* pImage, gui::LabelEdge* pLabel) {
        if (!pImage) {
            return;
        }
        const float labelWidth = pLabel ? pLabel->getContentSize().width : 0.0f;
        // The width follows the label but never drops below the minimum. If the margin were 40 and
        // the minimum 120, a label of 60 would give 120 and one of 100 would give 140.
        const engine::Size size(std::max(labelWidth + kLabelMargin, kMinimumWidth), kButtonHeight);
        pImage->setContentSize(size);
        // The image is anchored at its centre, so half its size puts its corner at the button's
        // origin: 120 wide means x = 60.
        pImage->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        if (pLabel) {
            pLabel->setPosition(pImage->getPosition());
        }
    };
    place(look.pNormalImage.get(), look.pNormalLabel.get());
    place(look.pHighlightedImage.get(), look.pHighlightedLabel.get());
}

void CandidateButton::setEnabled(bool enabled)
{
    // Passed on even when the state is unchanged; only the tint below is skipped on a repeat.
    gui::Button::setEnabled(enabled);
    if (enabled == m_tintedEnabled) {
        return;
    }
    m_tintedEnabled = enabled;
    setColor(enabled ? kWhite : kDisabled);
}

} // namespace jqv::chat
