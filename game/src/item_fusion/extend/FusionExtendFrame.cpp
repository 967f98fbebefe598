/*
 * Pops a background picture in, flares a tinted copy of it, and reports the end through a
 * callback. A subclass supplies the picture through getImageBGPath, calls init, hangs its own
 * content on the background and then calls addToGroup. A start runs the pop and the glow side by
 * side, and the pop's last step leads to actionEnd. Skipping cuts the pop short and goes to
 * actionEnd directly.
 */
#include "item_fusion/extend/FusionExtendFrame.h"

#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

#include <cstdint>

namespace jqv {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kGlowOpacity = 125;
constexpr float kGlowScaleX = 1.4F;
constexpr float kGlowScaleY = 1.2F;

} // namespace

bool FusionExtendFrame::init(gui::Group* pGroup, std::function<void()> endCallback)
{
    // The base init runs after construction, so the virtual getImageBGPath below reaches the
    // subclass. The group and the callback are stored last, so a failed init leaves both unset.
    if (pGroup == nullptr || !Component::init()) {
        return false;
    }
    m_pImageBG = gui::Image::create(getImageBGPath());
    if (!m_pImageBG) {
        return false;
    }
    m_pImageBG->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    m_pImageBG->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    setContentSize(m_pImageBG->getContentSize());
    setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    addChildComponent(m_pImageBG.get());
    m_pGroup = pGroup;
    m_endCallback = std::move(endCallback);
    return true;
}

void FusionExtendFrame::addToGroup()
{
    m_pGroup->addChildComponent(this);
}

void FusionExtendFrame::actionStart()
{
    m_pImageBG->setOpacity(kOpaque);
    m_pImageBG->setScale(kStartScale);
    // The frame lives until its end step has run.
    const engine::RefPtr<FusionExtendFrame> pSelf(this);
    // The pop reaches 1.2 after 0.11 s and settles at 1 after 0.1 s more, so the callback runs at
    // about 0.21 s while the glow keeps growing until 0.35 s.
    m_pImageBG->runAction(engine::Sequence::create({engine::ScaleTo::create(kPopSeconds, kPopScale),
                                                    engine::ScaleTo::create(kSettleSeconds, 1.0F),
                                                    engine::Call::create([pSelf] { pSelf->actionEnd(); })}));
    startGlow();
}

void FusionExtendFrame::startGlow()
{
    gui::Image* pGlow = gui::Image::create(getImageBGPath());
    // Without a glow the pop still runs and still reports its end.
    if (pGlow == nullptr) {
        return;
    }
    pGlow->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    pGlow->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    pGlow->setColor(engine::Color3B(255, 100, 100));
    pGlow->setOpacity(kGlowOpacity);
    if (Sprite* pSprite = pGlow->getSprite()) {
        pSprite->setBlendFunc(
            engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    }
    pGlow->setVisible(true);
    addChildComponent(pGlow);
    pGlow->runAction(engine::Spawn::create(
        {engine::ScaleTo::create(kGlowSeconds, kGlowScaleX, kGlowScaleY),
         engine::Ease::create(engine::EaseKind::SineInOut, engine::FadeOut::create(kGlowFadeSeconds))}));
    m_pGlow = pGlow;
}

void FusionExtendFrame::actionSkilp()
{
    // Stopping the actions first drops the pending end call, so the interrupted pop does not
    // report a second time or scale the background again.
    m_pImageBG->stopAllActions();
    m_pImageBG->setOpacity(kOpaque);
    m_pImageBG->setScale(1.0F);
    actionEnd();
}

void FusionExtendFrame::actionEnd()
{
    // The copy keeps the function alive while it runs, even if it calls clearEndCallback or
    // releases the frame.
    const std::function<void()> callback = m_endCallback;
    if (callback) {
        callback();
    }
}

} // namespace jqv
