/*
 * Builds a frame that shows one option name, centred near the bottom of the background made by the
 * base frame. The name is shrunk when it is too wide, and the frame joins its group once the label
 * is in place.
 */
#include "item_fusion/extend/FusionExtendFramePowerRelease.h"

#include "gui/Anchor.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/Rect.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr float kLabelBottom = 43.0F;

} // namespace

FusionExtendFramePowerRelease* FusionExtendFramePowerRelease::create(const CreateParam& param)
{
    auto* pFrame = new FusionExtendFramePowerRelease();
    return engine::finishCreate(pFrame, pFrame->init(param));
}

float FusionExtendFramePowerRelease::fittingScale(float frameWidth, float labelWidth)
{
    // The margin is taken off once for both sides, so a centred label keeps 20 on each. A frame of
    // 400 leaves room for 360, and a label of 450 gets 360 / 450 = 0.8. A frame narrower than the
    // margin gives room 0 and so scale 0, not a negative scale that would mirror the text.
    const float room = std::max(0.0F, frameWidth - kSideMargin);
    // A label without width never divides; one that fits keeps its size.
    if (labelWidth <= 0.0F || room >= labelWidth) {
        return 1.0F;
    }
    return room / labelWidth;
}

bool FusionExtendFramePowerRelease::init(const CreateParam& param)
{
    if (!FusionExtendFrame::init(param.pParent, param.endCallback)) {
        return false;
    }
    m_pLabelName = gui::LabelEdge::create(param.optionName, gui::GetDefaultFontType(), kFontSize,
                                          engine::Color3B(0, 0, 0), engine::Color3B(255, 255, 255));
    if (m_pLabelName == nullptr) {
        return false;
    }
    m_pLabelName->setAnchor(static_cast<int>(gui::Anchor::kBottom) |
                            static_cast<int>(gui::Anchor::kHorizontalCenter));
    m_pLabelName->setAnchorPoint(engine::Vec2(0.5F, 0.0F));
    m_pLabelName->setAnchorRect(gui::Rect(0.0F, kLabelBottom, 0.0F, 0.0F));
    // The width is read before any scale is set, and the background must already exist because its
    // size sets the room.
    m_pLabelName->setScale(
        fittingScale(getBackground()->getContentSize().width, m_pLabelName->getContentSize().width));
    getBackground()->addChildComponent(m_pLabelName);
    addToGroup();
    return true;
}

} // namespace jqv
