/*
 * Draws the current EP against the total as a cropped gauge picture with a number label beside it.
 * The setters store a new value and refresh the label at once, while update, scheduled between
 * onEnter and onExit, eases the crop towards the stored ratio. A rise of the current EP also adds
 * a brief flare rendered from the bar itself. The setters use the label unchecked, so init must
 * have succeeded before them.
 */
#include "battle/ui/EPStatusBar.h"

#include "gui/Image.h"
#include "gui/UsageCounterLabel.h"
#include "sprite/RenderSprite.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/pictures/Texture.h"

namespace jqv {

namespace {

constexpr float kCounterScale = 0.8f;
constexpr float kCounterGap = 5.0f;
constexpr float kFlareSeconds = 0.3f;
constexpr float kFlareScale = 1.5f;

// A missing sprite or texture counts as zero high, so an empty picture gets an empty crop.
float textureHeight(const Sprite* pSprite)
{
    const engine::Texture* pTexture = pSprite ? pSprite->getTexture() : nullptr;
    return pTexture ? static_cast<float>(pTexture->getPixelsHigh()) : 0.0f;
}

float textureWidth(const Sprite* pSprite)
{
    const engine::Texture* pTexture = pSprite ? pSprite->getTexture() : nullptr;
    return pTexture ? static_cast<float>(pTexture->getPixelsWide()) : 0.0f;
}

// A picture the resources lack leaves its place empty; the bar still counts.
gui::Image* imageOrEmpty(const std::string& path)
{
    gui::Image* pImage = gui::Image::create(path);
    return pImage ? pImage : gui::Image::create();
}

} // namespace

EPStatusBar* EPStatusBar::create()
{
    auto* pBar = new EPStatusBar();
    return engine::finishCreate(pBar, pBar->init());
}

bool EPStatusBar::init()
{
    if (!EPStatusBarPart::init()) {
        return false;
    }
    m_pCounter =
        gui::UsageCounterLabel::create("gui/Battle/bat_ep_font01.png", "gui/Battle/bat_ep_font02.png",
                                       "gui/Battle/ep_02/ep_02.bss", "gui/Battle/ep_01/ep_01.bss");
    m_pGauge = imageOrEmpty("gui/Battle/bat_ep_gauge.png");
    gui::Image* pBase = imageOrEmpty("gui/Battle/bat_ep_base.png");
    gui::Image* pFrame = imageOrEmpty("gui/Battle/bat_ep_waku.png");
    if (!m_pCounter || !m_pGauge || !pBase || !pFrame) {
        return false;
    }
    m_pCounter->setScale(kCounterScale);
    addChildComponent(pBase);
    const engine::Size base = pBase->getContentSize();
    const engine::Size gauge = m_pGauge->getContentSize();
    // The anchor at the left edge keeps that edge still while the crop changes the width. With a
    // base 300 wide and a gauge 200 wide it sits at x 50.
    m_pGauge->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    m_pGauge->setPosition(base.width / 2.0f - gauge.width / 2.0f, gauge.height / 2.0f);
    pBase->addChildComponent(m_pGauge.get(), 5);
    if (Sprite* pSprite = gaugeSprite()) {
        pSprite->setTextureRect(engine::Rect(0.0f, 0.0f, 0.0f, textureHeight(pSprite)));
    }
    pFrame->setPosition(base.width / 2.0f, base.height / 2.0f - 1.0f);
    pBase->addChildComponent(pFrame, 10);
    setContentSize(pFrame->getContentSize());
    addChildComponent(m_pCounter.get());
    // Placed now as well: without an EP record (0 / 0) no value ever changes to place it.
    placeCounterLabel();
    return true;
}

Sprite* EPStatusBar::gaugeSprite() const
{
    return m_pGauge ? m_pGauge->getSprite() : nullptr;
}

float EPStatusBar::getGaugeWidth() const
{
    const Sprite* pSprite = gaugeSprite();
    return pSprite ? pSprite->getTextureRect().size.width : 0.0f;
}

void EPStatusBar::onEnter()
{
    EPStatusBarPart::onEnter();
    scheduleUpdate();
}

void EPStatusBar::onExit()
{
    unscheduleUpdate();
    EPStatusBarPart::onExit();
}

// Each call covers a fixed share of the remaining distance and ignores the elapsed time, so the
// speed follows the frame rate. With a texture 200 wide and 50 of 100 EP the target is 100, and
// the width goes 0, 5, 9.75 and so on.
void EPStatusBar::update(float)
{
    Sprite* pSprite = gaugeSprite();
    if (!pSprite) {
        return;
    }
    float ratio = 0.0f;
    // A total of zero can't be divided by, so it drains the bar; a current value above the total
    // is held at a full bar.
    if (m_totalEP != 0) {
        ratio =
            m_currentEP > m_totalEP ? 1.0f : static_cast<float>(m_currentEP) / static_cast<float>(m_totalEP);
    }
    const float width = getGaugeWidth();
    const float next = width + (ratio * textureWidth(pSprite) - width) * kEasing;
    pSprite->setTextureRect(engine::Rect(0.0f, 0.0f, next, textureHeight(pSprite)));
}

void EPStatusBar::setTotalEP(int total)
{
    const auto value = static_cast<unsigned>(total);
    keepTotalEP(total);
    if (value != m_totalEP) {
        m_pCounter->setTotalValue(total);
        placeCounterLabel();
    }
    m_totalEP = value;
}

void EPStatusBar::setCurrentEP(int current)
{
    const auto value = static_cast<unsigned>(current);
    keepCurrentEP(current);
    if (value != m_currentEP) {
        m_pCounter->setCurrentValue(current);
        placeCounterLabel();
        // m_currentEP still holds the old value here, so 10 to 30 flares while 30 to 10 only
        // changes the label.
        if (value > m_currentEP) {
            flareEPStatusBar();
        }
    }
    m_currentEP = value;
}

void EPStatusBar::placeCounterLabel()
{
    // Runs after each change of a number, as the label's size may change with it. A label of 100
    // by 40 at scale 0.8 lands at x -45, y 16.
    const engine::Size size = m_pCounter->getContentSize();
    const float scale = m_pCounter->getScale();
    m_pCounter->setPosition(-(size.width / 2.0f) * scale - kCounterGap, (size.height / 2.0f) * scale);
}

void EPStatusBar::flareEPStatusBar()
{
    const engine::Size size = getContentSize();
    RenderSprite* pFlare = RenderSprite::create(
        this, size, engine::Mat4::translation(size.width / 2.0f, size.height / 2.0f, 0.0f));
    if (!pFlare) {
        return;
    }
    pFlare->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    pFlare->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pFlare->setPosition(0.0f, 0.0f);
    // The picture is flipped vertically, and ScaleTo ends on a negative Y as well, so the flare
    // grows from -1 to -1.5 without collapsing through zero.
    pFlare->setScaleY(-1.0f);
    // The reference held by the closing call keeps the flare alive until that call has removed it.
    const engine::RefPtr<RenderSprite> pKeep(pFlare);
    pFlare->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeOut::create(kFlareSeconds),
                                engine::ScaleTo::create(kFlareSeconds, kFlareScale, -kFlareScale)}),
         engine::Call::create([pKeep]() { pKeep->removeFromParent(true); })}));
    addChild(pFlare, kFlareZOrder);
}

} // namespace jqv
