/*
 * Animates an experience bar from an item's old values to its new ones as a chain of prebuilt
 * actions, each closing with a call that picks the next. A fill ends in callbackGaugeAction, which
 * starts a flash while levels remain; the flash ends in callbackLevelUp, which counts one level up
 * and starts another fill. After the last fill the two level labels change to the overall result
 * and callEnd reports to the owner. The shown level is the state that steers this loop.
 * setItemInfo must come before actionStart, and so must the end callback, because the end can be
 * reported at once.
 */
#include "item_fusion/grow/FusionGrowResultExpGauge.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "base/utility/Formatting.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/FusionItemOne.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

#include <algorithm>
#include <cstdint>

namespace jqv {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kHalf = 127;
constexpr float kEaseRate = 2.0F;
constexpr float kFadeSeconds = 0.3F;
constexpr float kBackFadeSeconds = 0.2F;
constexpr float kLabelFadeSeconds = 0.15F;
constexpr float kLabelPopScale = 1.3F;
constexpr float kLabelSettleSeconds = 0.1F;
constexpr float kSlowThreshold = 0.8F;

// A quotient drawn as a bar: a denominator of 0 or less fills it, and it stays within [0, 1].
float fillOf(int numerator, int denominator)
{
    if (denominator <= 0) {
        return 1.0F;
    }
    // Both sides become float before the division: 30 of 120 gives 0.25, where integers would give
    // 0, and 150 of 120 is cut to 1.
    return std::clamp(static_cast<float>(numerator) / static_cast<float>(denominator), 0.0F, 1.0F);
}

// One and One add the image's colour to what lies beneath, so it brightens the picture instead of
// covering it. An image without a sprite is left as it is.
void makeAdditive(gui::Image& image)
{
    if (Sprite* pSprite = image.getSprite()) {
        pSprite->setBlendFunc(
            engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    }
}

std::string levelText(int level)
{
    return formatting::Format("Lv.%u", static_cast<unsigned>(level));
}

// The gain comes from a downloaded format: only one integer conversion is filled, and any other
// format is shown as it is, with one Error line.
std::string gainText(std::uint32_t gain)
{
    const std::string format =
        LocalizeText::get(FusionGrowResultExpGauge::kTextTable, FusionGrowResultExpGauge::kGetExpKey)
            .string_value();
    const checked_format::Result result = checked_format::formatSignature(format, {gain});
    // Shared by all gauges for the life of the process, so a bad text is logged once and not at
    // every result.
    static bool s_reported = false;
    if (!result.accepted && !s_reported) {
        s_reported = true;
        log::push(log::Fusion, log::Error, "FusionGrowResultExpGauge: the text %s is not a number format",
                  FusionGrowResultExpGauge::kGetExpKey);
    }
    return result.text;
}

// Grows past full size while fading in, so the caller must fade the label out beforehand and scale
// it back to 1 afterwards.
engine::FiniteTimeAction* labelPop()
{
    return engine::Spawn::create({engine::ScaleTo::create(kLabelFadeSeconds, kLabelPopScale),
                                  engine::FadeIn::create(kLabelFadeSeconds)});
}

// Accepts an action that was never built or is not running: without a target there is nothing to
// stop.
void stopIfRunning(const engine::RefPtr<engine::Action>& pAction)
{
    if (engine::Node* pRunning = pAction ? pAction->getTarget() : nullptr) {
        pRunning->stopAction(pAction.get());
    }
}

} // namespace

FusionGrowResultExpGauge* FusionGrowResultExpGauge::create(gui::Component* pParent)
{
    auto* pGauge = new FusionGrowResultExpGauge();
    return engine::finishCreate(pGauge, pGauge->init(pParent));
}

bool FusionGrowResultExpGauge::init(gui::Component* pParent)
{
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The order of the tests matters: initComponent() searches m_pLayout and may run only once
    // that is known to exist.
    if (!pParent || !m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionGrowResultExpGauge: cannot build %s", kLayoutFile);
        return false;
    }
    m_pParent = pParent;
    m_pParent->addChildComponent(m_pLayout.get());
    // Has to follow initComponent(), because building a fill reads the vertical scale of
    // m_pImageExp.
    prepareActions();
    return true;
}

FusionGrowResultExpGauge::~FusionGrowResultExpGauge()
{
    // Their calls reach this gauge unretained: none runs after the gauge has gone.
    for (const engine::RefPtr<engine::Action>& pAction :
         {m_pFirstFill, m_pFirstStepFill, m_pSlowStepFill, m_pLastFill, m_pLevelUpFlash,
          m_pAfterLabelFinish}) {
        stopIfRunning(pAction);
    }
}

void FusionGrowResultExpGauge::prepareActions()
{
    m_pFirstFill = fillAction(1.0F, kFirstFillSeconds, true);
    m_pFirstStepFill = fillAction(1.0F, kFirstFillSeconds, false);
    m_pSlowStepFill = fillAction(1.0F, kSlowFillSeconds, false);
    // Of the two flashes that run together only this one reports, so each round counts a single
    // level.
    m_pLevelUpFlash = flashAction(2.0F, 1.5F, true);
    m_pFrameFlash = flashAction(1.5F, 1.2F, false);
    m_pBackFade = engine::FadeOut::create(kBackFadeSeconds);
    m_pBeforeLabelFinish = engine::Sequence::create({engine::FadeOut::create(kLabelFadeSeconds), labelPop(),
                                                     engine::ScaleTo::create(kLabelSettleSeconds, 1.0F)});
    // Both label sequences last 0.15 + 0.15 + 0.1 = 0.4 seconds. The texts of both labels are
    // changed from this one, at the moment the fade-out has ended, so the swap is not seen.
    m_pAfterLabelFinish = engine::Sequence::create(
        {engine::FadeOut::create(kLabelFadeSeconds), engine::Call::create([this] { setFinalLabels(); }),
         labelPop(), engine::ScaleTo::create(kLabelSettleSeconds, 1.0F),
         engine::Call::create([this] { callEnd(); })});
}

engine::RefPtr<engine::Action> FusionGrowResultExpGauge::fillAction(float fill, float seconds, bool eased)
{
    // The bar grows by its horizontal scale alone; passing the present vertical scale keeps its
    // height.
    engine::IntervalAction* pFill = engine::ScaleTo::create(seconds, fill, m_pImageExp->getScaleY());
    if (eased) {
        pFill = engine::Ease::create(engine::EaseKind::Out, pFill, kEaseRate);
    }
    return engine::Sequence::create({pFill, engine::Call::create([this] { callbackGaugeAction(); })});
}

engine::RefPtr<engine::Action> FusionGrowResultExpGauge::flashAction(float scaleX, float scaleY,
                                                                     bool levelsUp)
{
    auto* pFade = engine::Ease::create(engine::EaseKind::SineInOut, engine::FadeOut::create(kFadeSeconds));
    // The fade takes 0.3 seconds and the scaling 0.4, so the image has vanished before the spawn
    // ends and the level is counted.
    auto* pSpawn = engine::Spawn::create({engine::ScaleTo::create(kFlashSeconds, scaleX, scaleY), pFade});
    if (!levelsUp) {
        return pSpawn;
    }
    return engine::Sequence::create({pSpawn, engine::Call::create([this] { callbackLevelUp(); })});
}

// The same action objects are run again for level after level. Stopping first ends an earlier run,
// as one action can serve only one run at a time; the gauge's own reference keeps it alive through
// the stop.
void FusionGrowResultExpGauge::run(gui::Component& part, engine::Action* pAction)
{
    part.stopAction(pAction);
    part.runAction(pAction);
}

bool FusionGrowResultExpGauge::initComponent()
{
    m_pLabelGetExp = m_pLayout->findChildComponentByName<gui::Label>("labelGetExp");
    m_pImageExp = m_pLayout->findChildComponentByName<gui::Image>("imageExp");
    m_pImageLevelUp = m_pLayout->findChildComponentByName<gui::Image>("imageLevelUp");
    m_pImageLevelUpBack = m_pLayout->findChildComponentByName<gui::Image>("imageLevelUpBack");
    m_pLabelBeforeExp = m_pLayout->findChildComponentByName<gui::Label>("labelBeforeExp");
    m_pLabelAfterExp = m_pLayout->findChildComponentByName<gui::Label>("labelAfterExp");
    m_pImageFrame = m_pLayout->findChildComponentByName<gui::Image>("imageFrame");
    // Later methods use these seven pointers without a check, so one missing part has to fail the
    // whole creation.
    return m_pLabelGetExp && m_pImageExp && m_pImageLevelUp && m_pImageLevelUpBack && m_pLabelBeforeExp &&
           m_pLabelAfterExp && m_pImageFrame;
}

void FusionGrowResultExpGauge::setItemInfo(const FusionItemOne& before, const FusionItemOne& after)
{
    m_beforeLevel = before.getLevel();
    m_beforeExp = before.getExp();
    m_beforeAbsoluteExp = before.getAbsoluteExp();
    m_beforeExpRequiredNext = before.getExpRequiredNext();
    m_afterLevel = after.getLevel();
    m_afterExp = after.getExp();
    m_afterAbsoluteExp = after.getAbsoluteExp();
    m_afterExpRequiredNext = after.getExpRequiredNext();
    m_shownLevel = m_beforeLevel;
    m_pImageExp->setScaleX(fillOf(m_beforeExp, m_beforeExpRequiredNext));
    // The last fill aims at a value that depends on the item, so it is rebuilt here. The old one
    // must stop first: once replaced, the destructor could no longer reach it and its call into
    // the gauge would stay active.
    stopIfRunning(m_pLastFill);
    m_pLastFill = fillAction(afterFill(), kLastFillSeconds, true);
    // In 64 bits and never below 0: a smaller total after the fusion shows no gain.
    const std::int64_t gain =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(m_afterAbsoluteExp) - m_beforeAbsoluteExp);
    m_pLabelGetExp->setText(gainText(static_cast<std::uint32_t>(gain)));
    setLevelLabels();
}

// Shows the step in progress: with 5 shown and 8 as the goal the labels read Lv.5 and Lv.6, and
// once 8 is reached both read Lv.8.
void FusionGrowResultExpGauge::setLevelLabels()
{
    m_pLabelBeforeExp->setText(levelText(m_shownLevel));
    m_pLabelAfterExp->setText(levelText(m_shownLevel < m_afterLevel ? m_shownLevel + 1 : m_afterLevel));
}

// Shows the whole gain, for example Lv.5 and Lv.8, in place of the single steps.
void FusionGrowResultExpGauge::setFinalLabels()
{
    m_pLabelBeforeExp->setText(levelText(m_beforeLevel));
    m_pLabelAfterExp->setText(levelText(m_afterLevel));
}

float FusionGrowResultExpGauge::afterFill() const
{
    // A requirement of 0 means that no next level follows, the same test as isNextLevelUp(), and
    // the bar then stands full.
    return m_afterExpRequiredNext == 0 ? 1.0F : fillOf(m_afterExp, m_afterExpRequiredNext);
}

void FusionGrowResultExpGauge::actionStart()
{
    for (gui::Image* pImage : {m_pImageLevelUp, m_pImageFrame}) {
        makeAdditive(*pImage);
        pImage->setOpacity(kHalf);
    }
    // Without a gain nothing is animated and the end callback runs inside this call, before
    // actionStart returns.
    if (m_beforeAbsoluteExp == m_afterAbsoluteExp) {
        callEnd();
        return;
    }
    // Within one level the bar goes straight to its final value; otherwise it first fills up to
    // complete the current level.
    run(*m_pImageExp, m_beforeLevel == m_afterLevel ? m_pLastFill.get() : m_pFirstFill.get());
}

// Runs after every fill. From level 3 to 5 the order is fill, flash, 4 shown, fill, flash, 5
// shown, last fill, and then the labels finish.
void FusionGrowResultExpGauge::callbackGaugeAction()
{
    if (m_shownLevel >= m_afterLevel) {
        finishActionExpGauge();
        return;
    }
    m_pImageLevelUpBack->setOpacity(kOpaque);
    m_pImageLevelUpBack->setVisible(true);
    // The previous flash left these images enlarged and faded out, so they are reset before each
    // new one.
    for (gui::Image* pImage : {m_pImageLevelUp, m_pImageFrame}) {
        pImage->setOpacity(kHalf);
        pImage->setScale(1.0F);
        pImage->setVisible(true);
    }
    run(*m_pImageLevelUp, m_pLevelUpFlash.get());
    run(*m_pImageFrame, m_pFrameFlash.get());
}

void FusionGrowResultExpGauge::callbackLevelUp()
{
    // Counted first, because the labels and the choice of the next fill below depend on the new
    // level.
    ++m_shownLevel;
    // The next level starts from an empty bar.
    m_pImageExp->setScaleX(0.0F);
    if (m_shownLevel < m_afterLevel) {
        setLevelLabels();
        m_pImageLevelUp->setVisible(false);
        run(*m_pImageLevelUpBack, m_pBackFade.get());
        const int threshold =
            static_cast<int>(static_cast<float>(m_afterLevel - m_beforeLevel) * kSlowThreshold);
        run(*m_pImageExp, m_shownLevel > threshold ? m_pSlowStepFill.get() : m_pFirstStepFill.get());
        return;
    }
    m_pImageLevelUp->setVisible(true);
    m_pImageLevelUpBack->setVisible(true);
    if (m_afterExpRequiredNext != 0) {
        setLevelLabels();
        run(*m_pImageExp, m_pLastFill.get());
        return;
    }
    // With no next level there is nothing left to fill, so the bar is set full and the callback is
    // called directly; as the shown level has reached the goal, it goes on to the labels.
    m_pImageExp->setScaleX(1.0F);
    callbackGaugeAction();
}

void FusionGrowResultExpGauge::finishActionExpGauge()
{
    // Both sequences start together, but only the one on the after label calls callEnd, so the end
    // is reported once.
    run(*m_pLabelBeforeExp, m_pBeforeLabelFinish.get());
    run(*m_pLabelAfterExp, m_pAfterLabelFinish.get());
}

void FusionGrowResultExpGauge::actionSkip()
{
    // The labels stop too, so that a skip during the finish reports the end once.
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{m_pImageExp, m_pImageLevelUpBack, m_pImageLevelUp,
                                                m_pImageFrame, m_pLabelBeforeExp, m_pLabelAfterExp}) {
        pPart->stopAllActions();
    }
    // A sequence stopped midway leaves a label half faded or enlarged, so opacity and scale are
    // put back by hand.
    for (gui::Label* pLabel : {m_pLabelBeforeExp, m_pLabelAfterExp}) {
        pLabel->setOpacity(kOpaque);
        pLabel->setScale(1.0F);
    }
    m_pImageLevelUp->setVisible(false);
    m_pImageFrame->setVisible(false);
    m_pImageLevelUpBack->setOpacity(kOpaque);
    m_pImageLevelUpBack->setVisible(m_beforeLevel < m_afterLevel);
    setFinalLabels();
    // Brings the counter to the goal as well, so that getShownLevel() agrees with the labels.
    m_shownLevel = m_afterLevel;
    m_pImageExp->setScaleX(afterFill());
    // Stays last, since the callback may release the gauge and no member may be touched after it.
    callEnd();
}

// Takes the layout off its parent without running the end callback. The gauge still holds its
// reference to the layout, so the part pointers remain usable afterwards.
void FusionGrowResultExpGauge::removeExpGauge()
{
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{m_pImageExp, m_pImageLevelUpBack, m_pImageLevelUp,
                                                m_pImageFrame, m_pLabelBeforeExp, m_pLabelAfterExp}) {
        pPart->stopAllActions();
    }
    if (m_pLayout && m_pParent) {
        m_pParent->removeChildComponent(m_pLayout.get());
    }
}

void FusionGrowResultExpGauge::callEnd()
{
    // Copies that allocate nothing: the callback may replace itself or let this gauge go.
    const engine::RefPtr<engine::Ref> pTarget = m_pEndTarget;
    const EndCallback callback = m_endCallback;
    // Without a target and a callback the animation simply ends. The local reference keeps the
    // target alive for the length of the call.
    if (pTarget && callback) {
        callback(pTarget.get());
    }
}

} // namespace jqv
