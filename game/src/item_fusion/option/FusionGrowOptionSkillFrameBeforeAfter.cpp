/*
 * Extends the option skill frame with a second name and an arrow. create runs the base init, whose
 * hooks are overridden here: initComponent finds the extra parts, then setup fills them, narrows
 * the after name and makes the frame taller.
 */
#include "item_fusion/option/FusionGrowOptionSkillFrameBeforeAfter.h"

#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/Rect.h"

namespace jqv {
namespace {

constexpr float kExtraHeight = 40.0F;

} // namespace

FusionGrowOptionSkillFrameBeforeAfter* FusionGrowOptionSkillFrameBeforeAfter::create(const CreateParam& param)
{
    auto* pFrame = new FusionGrowOptionSkillFrameBeforeAfter();
    return engine::finishCreate(pFrame, pFrame->init(param));
}

bool FusionGrowOptionSkillFrameBeforeAfter::initComponent()
{
    m_pLabelBeforeName = m_pRoot->findChildComponentByName<gui::Label>("labelBeforeName");
    m_pImageChangeArrow = m_pRoot->findChildComponentByName<gui::Image>("imageChangeArrow");
    // A layout without either extra part fails here, so setup can use both pointers unchecked.
    return FusionGrowOptionSkillFrame::initComponent() && m_pLabelBeforeName && m_pImageChangeArrow;
}

void FusionGrowOptionSkillFrameBeforeAfter::setup(const CreateParam& param)
{
    m_pLabelBeforeName->setText(param.beforeName);
    m_pImageChangeArrow->setVisible(true);
    m_pLabelBeforeName->setVisible(true);
    gui::Rect margins = m_pLabelAfterName->getAnchorRect();
    // Works on the current margin: 80 becomes 40, and another call would give 20.
    margins.right /= 2.0F;
    m_pLabelAfterName->setAnchorRect(margins);
    FusionGrowOptionSkillFrame::setup(param);
    // Starts from the stored height, not the current one: 60 gives 100 however often this runs.
    const engine::Size size(m_pRoot->getContentSize().width, m_initialHeight + kExtraHeight);
    m_pRoot->setContentSize(size);
    m_pImage9BG->setContentSize(size);
    setContentSize(size);
}

} // namespace jqv
