/*
 * Shows an item's options before and after a change and plays them as a chain. actionStart fades
 * in the before side, actionBeforeEnd plays the arrow, actionArrowEnd starts the after side, and
 * that side's own callback leads through actionAfterEnd to actionEnd. A missing side is a null
 * pointer, and its step is passed over. m_skipped cuts the chain at each link, and m_finished
 * keeps the end callback to one call whether the frame plays out or is skipped.
 */
#include "item_fusion/option/FusionGrowOptionFrame.h"

#include "base/logging/Log.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "item_fusion/option/FusionGrowOptionFrameOne.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <cstdint>

namespace jqv {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr float kSideFadeSeconds = 0.1F;
constexpr float kArrowStartScale = 0.7F;
constexpr float kArrowSeconds = 0.1F;
constexpr float kArrowFadeSeconds = 0.05F;
constexpr float kArrowBackSeconds = 0.05F;

} // namespace

FusionGrowOptionFrame* FusionGrowOptionFrame::create(const CreateParam& param)
{
    auto* pFrame = new FusionGrowOptionFrame();
    return engine::finishCreate(pFrame, pFrame->init(param));
}

FusionGrowOptionFrame::~FusionGrowOptionFrame()
{
    // A side still animating must not call back into a frame that is gone.
    for (FusionGrowOptionFrameOne* pSide : {m_pBefore.get(), m_pAfter.get()}) {
        if (pSide) {
            pSide->clearEndCallback();
        }
    }
}

bool FusionGrowOptionFrame::init(const CreateParam& param)
{
    if (!Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pRoot) {
        // These are plain pointers into the layout tree, which m_pRoot keeps. They stay null when
        // the layout is missing, so the one check below covers that case too.
        m_pGroupOption = m_pRoot->findChildComponentByName<gui::Group>("groupOption");
        m_pBeforeBase = m_pRoot->findChildComponentByName<gui::Group>("groupBeforeOptionBase");
        m_pAfterBase = m_pRoot->findChildComponentByName<gui::Group>("groupAfterOptionBase");
        m_pArrow = m_pRoot->findChildComponentByName<gui::Image>("imageArrow");
    }
    if (!m_pGroupOption || !m_pBeforeBase || !m_pAfterBase || !m_pArrow) {
        log::push(log::Fusion, log::Error, "FusionGrowOptionFrame: cannot build %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    m_endCallback = param.endCallback;
    return setup(param);
}

engine::RefPtr<FusionGrowOptionFrameOne>
FusionGrowOptionFrame::makeSide(const FusionItemOne& item, gui::Group& base,
                                void (FusionGrowOptionFrame::*pEnd)())
{
    // The side is held by the frame, so its callback needs no handle of its own.
    engine::RefPtr<FusionGrowOptionFrameOne> pSide(
        FusionGrowOptionFrameOne::create(item, [this, pEnd] { (this->*pEnd)(); }));
    // The base takes the side's size here because setup aligns the groups afterwards. The side
    // stays transparent until its turn in the chain.
    if (pSide) {
        base.setContentSize(pSide->getContentSize());
        base.addChildComponent(pSide.get());
        pSide->setOpacity(0);
    }
    return pSide;
}

bool FusionGrowOptionFrame::setup(const CreateParam& param)
{
    // An item without options gets no side at all, and the null pointer then steers actionStart
    // and actionArrowEnd. A side that was needed but could not be made fails the whole frame.
    const bool hadOptions = !param.beforeItem.getCoreDetails().empty();
    if (hadOptions) {
        m_pBefore = makeSide(param.beforeItem, *m_pBeforeBase, &FusionGrowOptionFrame::actionBeforeEnd);
        if (!m_pBefore) {
            return false;
        }
    }
    if (!param.afterItem.getCoreDetails().empty()) {
        m_pAfter = makeSide(param.afterItem, *m_pAfterBase, &FusionGrowOptionFrame::actionAfterEnd);
        if (!m_pAfter) {
            return false;
        }
    }
    m_pArrow->setVisible(hadOptions);
    // Sizes travel outwards, so the order matters: the bases were sized with their sides, the
    // group is aligned around them, the root takes the group's size, and the frame takes the
    // root's.
    m_pGroupOption->setupAlign();
    m_pGroupOption->applyToTransformFromAnchorRecursive();
    m_pRoot->setContentSize(m_pGroupOption->getContentSize());
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
    m_pArrow->setOpacity(0);
    m_pArrow->setScale(kArrowStartScale);
    return true;
}

void FusionGrowOptionFrame::actionStart()
{
    m_started = true;
    // A skip that came first has already shown the final look and reported the end, so a late
    // start must not play over it.
    if (m_skipped) {
        return;
    }
    // With no before side the arrow is hidden, so the chain begins at the step that follows it.
    if (!m_pBefore) {
        actionArrowEnd();
        return;
    }
    // The before side is only faded in; its own glow is not started here.
    m_pBefore->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kSideFadeSeconds),
         engine::Call::create(engine::weakCallback(this, &FusionGrowOptionFrame::actionBeforeEnd))}));
}

void FusionGrowOptionFrame::actionBeforeEnd()
{
    if (m_skipped) {
        return;
    }
    // The call sits before the last scaling, so the after side starts while the arrow still
    // settles from 1.1 by 1.3 to 1.0. With both sides present that is about 0.2 seconds after the
    // start: 0.1 for the fade and 0.1 for the arrow.
    m_pArrow->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::ScaleTo::create(kArrowSeconds, 1.1F, 1.3F), engine::FadeIn::create(kArrowFadeSeconds)}),
         engine::Call::create(engine::weakCallback(this, &FusionGrowOptionFrame::actionArrowEnd)),
         engine::ScaleTo::create(kArrowBackSeconds, 1.0F)}));
}

void FusionGrowOptionFrame::actionArrowEnd()
{
    if (m_skipped) {
        return;
    }
    if (!m_pAfter) {
        // Nothing after to play: the frame ends after its before side.
        actionEnd();
        return;
    }
    m_pAfter->setOpacity(kOpaque);
    m_pAfter->actionStart();
}

void FusionGrowOptionFrame::actionAfterEnd()
{
    if (m_skipped) {
        return;
    }
    actionEnd();
}

void FusionGrowOptionFrame::actionEnd()
{
    if (m_finished) {
        return;
    }
    // Set before the callback runs, so a callback that skips this frame does not cause a second
    // report.
    m_finished = true;
    if (m_endCallback) {
        m_endCallback();
    }
}

void FusionGrowOptionFrame::actionSkip()
{
    if (m_skipped) {
        return;
    }
    // Must be set before the after side is skipped below: that side calls actionAfterEnd at once,
    // which then returns, and the end is reported only at the bottom, when everything has its
    // final look.
    m_skipped = true;
    m_started = true;
    // Stopping the side's actions also drops the pending call that would play the arrow.
    if (m_pBefore && !m_pBefore->isFinished()) {
        m_pBefore->stopAllActions();
        m_pBefore->setOpacity(kOpaque);
    }
    if (m_pArrow->isVisible()) {
        m_pArrow->stopAllActions();
        m_pArrow->setOpacity(kOpaque);
        m_pArrow->setScale(1.0F);
    }
    if (m_pAfter && !m_pAfter->isFinished()) {
        m_pAfter->setOpacity(kOpaque);
        m_pAfter->actionSkip();
    }
    m_pRoot->stopAllActions();
    m_pRoot->setScale(1.0F);
    m_pRoot->setOpacity(kOpaque);
    actionEnd();
}

} // namespace jqv
