/*
 * Fills a layout with a skill's name and its two levels, hangs it under a parent and plays a short
 * pop with a flash over it. init builds both actions once; actionStart resets the root and runs
 * them, while actionSkip puts the root in its final look. Both ways end in callEnd, and no flag
 * limits the reports: a pop that runs out reports, and so does each skip. The start, skip and size
 * calls use the root unchecked, so they need an init that succeeded.
 */
#include "item_fusion/grow/FusionGrowResultSkillFrame.h"

#include "base/logging/Log.h"
#include "base/utility/Formatting.h"
#include "gui/Anchor.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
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
constexpr std::uint8_t kFlashOpacity = 100;
constexpr float kStartScale = 0.5F;
constexpr float kPopScale = 1.2F;
constexpr float kPopSeconds = 0.11F;
constexpr float kPopRate = 1.4F;
constexpr float kSettleSeconds = 0.1F;
constexpr float kFlashSeconds = 0.35F;
constexpr float kFlashFadeSeconds = 0.3F;

} // namespace

FusionGrowResultSkillFrame* FusionGrowResultSkillFrame::create(gui::Component* pParent,
                                                               const std::string& name, int beforeLevel,
                                                               int afterLevel)
{
    auto* pFrame = new FusionGrowResultSkillFrame();
    return engine::finishCreate(pFrame, pFrame->init(pParent, name, beforeLevel, afterLevel));
}

bool FusionGrowResultSkillFrame::init(gui::Component* pParent, const std::string& name, int beforeLevel,
                                      int afterLevel)
{
    // A missing layout leaves the three labels null, so the check below covers the root as well.
    // The parent gains a child only at the very end, once all parts have been found.
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    auto* pName = m_pRoot ? m_pRoot->findChildComponentByName<gui::LabelTTF>("labelSkill") : nullptr;
    auto* pBefore =
        m_pRoot ? m_pRoot->findChildComponentByName<gui::LabelTTF>("labelBeforeSkillLv") : nullptr;
    auto* pAfter = m_pRoot ? m_pRoot->findChildComponentByName<gui::LabelTTF>("labelAfterSkillLv") : nullptr;
    if (!pParent || !pName || !pBefore || !pAfter) {
        log::push(log::Fusion, log::Error, "FusionGrowResultSkillFrame: cannot build %s", kLayoutFile);
        return false;
    }
    m_pParent = pParent;
    m_name = name;
    m_beforeLevel = beforeLevel;
    m_afterLevel = afterLevel;
    pName->setText(name);
    pBefore->setText(formatting::Format("Lv.%d", beforeLevel));
    pAfter->setText(formatting::Format("Lv.%d", afterLevel));
    preparePop();
    prepareFlash();
    m_pParent->addChildComponent(m_pRoot.get());
    return true;
}

engine::Size FusionGrowResultSkillFrame::getRootComponentSize() const
{
    return m_pRoot->getContentSize();
}

// The pop action is null when init failed before building it, and then there is nothing to stop.
FusionGrowResultSkillFrame::~FusionGrowResultSkillFrame()
{
    // The pop's call reaches this frame unretained: it never runs after the frame has gone.
    if (engine::Node* pRunning = m_pPopAction ? m_pPopAction->getTarget() : nullptr) {
        pRunning->stopAction(m_pPopAction.get());
    }
}

void FusionGrowResultSkillFrame::preparePop()
{
    // From the 0.5 set at the start the scale goes to 1.2 in 0.11 seconds and back to 1.0 in 0.1,
    // so callEnd comes about 0.21 seconds after the start.
    m_pPopAction = engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::Out, engine::ScaleTo::create(kPopSeconds, kPopScale),
                              kPopRate),
         engine::ScaleTo::create(kSettleSeconds, 1.0F), engine::Call::create([this] { callEnd(); })});
}

void FusionGrowResultSkillFrame::actionStart()
{
    m_pRoot->setOpacity(kOpaque);
    m_pRoot->setScale(kStartScale);
    // One action object serves every start, so a run still under way is stopped before the object
    // is run again.
    m_pRoot->stopAction(m_pPopAction.get());
    m_pRoot->runAction(m_pPopAction.get());
    startFlash();
}

void FusionGrowResultSkillFrame::prepareFlash()
{
    m_pFlash = gui::Image::create(kFlashPicture);
    // The flash is optional: without the image its action stays null too, which is why startFlash
    // tests the image before using either.
    if (!m_pFlash) {
        return;
    }
    m_pFlash->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pFlash->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    m_pFlash->setColor(engine::Color3B(255, 100, 100));
    if (Sprite* pSprite = m_pFlash->getSprite()) {
        // One and One add the picture to what lies behind it: a channel of 100 under a flash value
        // of 50 becomes 150, so the flash can only brighten.
        pSprite->setBlendFunc(
            engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    }
    m_pFlash->setVisible(false);
    m_pRoot->addChildComponent(m_pFlash.get());
    // The two run side by side: the fade is done after 0.3 seconds and the stretch after 0.35, so
    // the pop reports its end while the flash is still playing.
    m_pFlashAction = engine::Spawn::create(
        {engine::ScaleTo::create(kFlashSeconds, 1.4F, 1.3F),
         engine::Ease::create(engine::EaseKind::SineInOut, engine::FadeOut::create(kFlashFadeSeconds))});
}

void FusionGrowResultSkillFrame::startFlash()
{
    if (!m_pFlash) {
        return;
    }
    // An earlier run leaves the image stretched and faded out, so scale, opacity and visibility
    // are all set again before the shared action is run.
    m_pFlash->stopAllActions();
    m_pFlash->setScale(1.0F);
    m_pFlash->setOpacity(kFlashOpacity);
    m_pFlash->setVisible(true);
    m_pFlash->runAction(m_pFlashAction.get());
}

void FusionGrowResultSkillFrame::actionSkip()
{
    // This drops the pop's pending call with it, so a pop cut short reports once, through the
    // callEnd below. The flash runs on its own image, not on the root.
    m_pRoot->stopAllActions();
    m_pRoot->setScale(1.0F);
    m_pRoot->setOpacity(kOpaque);
    callEnd();
}

void FusionGrowResultSkillFrame::callEnd()
{
    // Copies that allocate nothing: the callback may replace itself or let this frame go.
    const engine::RefPtr<engine::Ref> pTarget = m_pEndTarget;
    const EndCallback callback = m_endCallback;
    if (pTarget && callback) {
        callback(pTarget.get());
    }
}

} // namespace jqv
