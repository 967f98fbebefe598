/*
 * Shows the name of an option skill in a frame that pops up with a glow spreading from it, then
 * reports its end through a callback. creatOptionSkillFrame chooses the class to build by which
 * names are given, and init loads the layout before setup fills it. actionStart and actionSkip
 * both lead to finish, which passes the end on at most once.
 */
#include "item_fusion/option/FusionGrowOptionSkillFrame.h"

#include "base/logging/Log.h"
#include "gui/Anchor.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item_fusion/FusionAdditive.h"
#include "item_fusion/option/FusionGrowOptionFrameOne.h"
#include "item_fusion/option/FusionGrowOptionSkillFrameBeforeAfter.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <cstdint>

namespace jqv {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kGlowOpacity = 100;
constexpr float kStartScale = 0.5F;
constexpr float kPopSeconds = 0.11F;
constexpr float kPopRate = 1.4F;
constexpr float kSettleSeconds = 0.1F;
constexpr float kGlowSeconds = 0.55F;
constexpr float kGlowFadeSeconds = 0.5F;

} // namespace

FusionGrowOptionSkillFrame* FusionGrowOptionSkillFrame::creatOptionSkillFrame(const CreateParam& param)
{
    // An empty after name gives null, so callers must check the result. If there is a before name
    // as well, the two-name frame is built; only a lone after name leads to this class.
    if (param.afterName.empty()) {
        return nullptr;
    }
    if (!param.beforeName.empty()) {
        return FusionGrowOptionSkillFrameBeforeAfter::create(param);
    }
    auto* pFrame = new FusionGrowOptionSkillFrame();
    return engine::finishCreate(pFrame, pFrame->init(param));
}

bool FusionGrowOptionSkillFrame::init(const CreateParam& param)
{
    if (!Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // m_pRoot is tested first because initComponent searches in it.
    if (!m_pRoot || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionGrowOptionSkillFrame: cannot build %s", kLayoutFile);
        return false;
    }
    m_initialHeight = m_pRoot->getContentSize().height;
    setup(param);
    addChildComponent(m_pRoot.get());
    return true;
}

bool FusionGrowOptionSkillFrame::initComponent()
{
    m_pLabelAfterName = m_pRoot->findChildComponentByName<gui::Label>("labelAfterName");
    m_pImage9BG = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BG");
    return m_pLabelAfterName && m_pImage9BG;
}

void FusionGrowOptionSkillFrame::setup(const CreateParam& param)
{
    m_endCallback = param.endCallback;
    m_pLabelAfterName->setText(param.afterName);
    // Fitted after the text is set, against the width of the root.
    FusionGrowOptionFrameOne::fitLabel(*m_pLabelAfterName, m_pRoot->getContentSize().width);
    m_pLabelAfterName->setVisible(true);
    setContentSize(m_pRoot->getContentSize());
}

void FusionGrowOptionSkillFrame::actionStart()
{
    m_started = true;
    m_pRoot->setOpacity(kOpaque);
    m_pRoot->setScale(kStartScale);
    // The frame goes from 0.5 to 1.2 in 0.11 seconds and settles at 1.0 in another 0.1, so finish
    // runs after about 0.21. The weak callback covers a frame that is gone by then.
    m_pRoot->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::Out, engine::ScaleTo::create(kPopSeconds, 1.2F), kPopRate),
         engine::ScaleTo::create(kSettleSeconds, 1.0F),
         engine::Call::create(engine::weakCallback(this, &FusionGrowOptionSkillFrame::finish))}));
    startGlow();
}

void FusionGrowOptionSkillFrame::startGlow()
{
    // A copy of the background's own picture.
    Sprite* pOrigin = m_pImage9BG->getSlice(gui::Image9Slice::kOriginSprite);
    // The glow is decoration: without a source picture it is left out and the frame still
    // finishes. It spreads for 0.55 seconds, longer than the pop, and finish does not wait for it.
    gui::Image9Slice* pGlow = pOrigin ? gui::Image9Slice::create(pOrigin) : nullptr;
    if (!pGlow) {
        return;
    }
    pGlow->setContentSize(m_pRoot->getContentSize());
    pGlow->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    pGlow->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    pGlow->setColor(engine::Color3B(255, 100, 100));
    pGlow->setOpacity(kGlowOpacity);
    fusion::makeAdditive(*pGlow);
    m_pRoot->addChildComponent(pGlow);
    pGlow->runAction(engine::Spawn::create(
        {engine::ScaleTo::create(kGlowSeconds, 1.4F, 1.3F),
         engine::Ease::create(engine::EaseKind::SineInOut, engine::FadeOut::create(kGlowFadeSeconds))}));
}

void FusionGrowOptionSkillFrame::actionSkip()
{
    if (!m_started) {
        actionStart();
    }
    // Stopping the actions also drops the call to finish at the end of the sequence, so it is made
    // directly below.
    m_pRoot->stopAllActions();
    m_pRoot->setScale(1.0F);
    m_pRoot->setOpacity(kOpaque);
    finish();
}

void FusionGrowOptionSkillFrame::finish()
{
    if (m_finished) {
        return;
    }
    // Set before the callback, so that a call back into actionSkip cannot report the end twice.
    m_finished = true;
    if (m_endCallback) {
        m_endCallback();
    }
}

} // namespace jqv
