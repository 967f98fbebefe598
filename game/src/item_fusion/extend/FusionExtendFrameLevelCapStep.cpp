/*
 * Builds a frame that shows two level caps side by side with an arrow between them, on the
 * background made by the base frame. The labels and the arrow are all created first, then placed,
 * then attached to the background so that they scale with its pop. The frame joins its group as
 * the last step, so a failure on the way leaves the group untouched.
 */
#include "item_fusion/extend/FusionExtendFrameLevelCapStep.h"

#include "base/utility/Formatting.h"
#include "gui/Anchor.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/Rect.h"

namespace jqv {
namespace {

constexpr float kLabelBottom = 36.0F;
constexpr float kLabelSide = 170.0F;
constexpr float kArrowBottom = 42.0F;
constexpr float kArrowScale = 1.2F;

// Anchors are bit flags, so a horizontal and a vertical one combine with OR into the int that
// setAnchor takes.
constexpr int anchorOf(gui::Anchor a, gui::Anchor b)
{
    return static_cast<int>(a) | static_cast<int>(b);
}

gui::LabelEdge* createLabelLv(int levelCap)
{
    return gui::LabelEdge::create(formatting::Format("Lv %d", levelCap), gui::GetDefaultFontType(),
                                  FusionExtendFrameLevelCapStep::kFontSize, engine::Color3B(0, 0, 0),
                                  engine::Color3B(255, 255, 255));
}

} // namespace

FusionExtendFrameLevelCapStep* FusionExtendFrameLevelCapStep::create(const CreateParam& param)
{
    auto* pFrame = new FusionExtendFrameLevelCapStep();
    return engine::finishCreate(pFrame, pFrame->init(param));
}

bool FusionExtendFrameLevelCapStep::init(const CreateParam& param)
{
    if (!FusionExtendFrame::init(param.pParent, param.endCallback)) {
        return false;
    }
    m_levelCapBefore = param.levelCapBefore;
    m_levelCapAfter = param.levelCapAfter;
    m_pLabelBefore = createLabelLv(param.levelCapBefore);
    m_pLabelAfter = createLabelLv(param.levelCapAfter);
    gui::Image* pArrow = gui::Image::create(kArrowPath);
    // One check covers all three parts, before any of them is attached to the background.
    if (m_pLabelBefore == nullptr || m_pLabelAfter == nullptr || pArrow == nullptr) {
        return false;
    }
    // The label before hangs by its right edge, 170 in from the left, and the label after by its
    // left edge, 170 in from the right. A longer number therefore grows towards the frame's side
    // and not into the arrow.
    m_pLabelBefore->setAnchor(anchorOf(gui::Anchor::kLeft, gui::Anchor::kBottom));
    m_pLabelBefore->setAnchorPoint(engine::Vec2(1.0F, 0.0F));
    m_pLabelBefore->setAnchorRect(gui::Rect(0.0F, kLabelBottom, kLabelSide, 0.0F));
    m_pLabelAfter->setAnchor(anchorOf(gui::Anchor::kRight, gui::Anchor::kBottom));
    m_pLabelAfter->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    m_pLabelAfter->setAnchorRect(gui::Rect(0.0F, kLabelBottom, 0.0F, kLabelSide));
    pArrow->setAnchor(anchorOf(gui::Anchor::kBottom, gui::Anchor::kHorizontalCenter));
    pArrow->setAnchorPoint(engine::Vec2(0.5F, 0.0F));
    pArrow->setAnchorRect(gui::Rect(0.0F, kArrowBottom, 0.0F, 0.0F));
    pArrow->setScale(kArrowScale);
    getBackground()->addChildComponent(m_pLabelBefore);
    getBackground()->addChildComponent(m_pLabelAfter);
    getBackground()->addChildComponent(pArrow);
    addToGroup();
    return true;
}

} // namespace jqv
