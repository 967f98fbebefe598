/*
 * Shows a battle character's name, hit point gauge, element icon and remaining lives, and for some
 * characters the self info. init builds the parts under a hidden base window, and the gauge lays
 * itself out once its pictures have loaded. fadeOutName then starts the presentation, once, as
 * timed sequences, and fadeOutHPGauge fades the parts away. Name and self info hang under the
 * gauge, icon and lives under the base window. The tap button goes into the bout's field instead,
 * so update moves it along and onExit takes it out.
 */
#include "battle/ui/CharacterInfoView.h"

#include "base/logging/Log.h"
#include "battle/BattleSystem.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/ui/BoutTextLabel.h"
#include "battle/ui/CharacterSelfInfo.h"
#include "battle/ui/RemainingLivesCounter.h"
#include "character/NameColorSetting.h"
#include "gui/Button.h"
#include "gui/LabelEdge.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/pictures/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace jqv {

namespace {

// The order matters: the size of the first picture positions the gauge, and the second is the bar
// that adjust cuts to the current value.
constexpr const char* kSpritePaths[CharacterInfoView::HpGauge::kSpriteCount] = {
    "gui/Battle/bat_hp_base.png", "gui/Battle/bat_hp_gauge.png", "gui/Battle/bat_hp_waku.png"};
constexpr float kFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kEnemyNameY = -5.0f;
constexpr float kNameY = -20.0f;
constexpr float kLivesScale = 0.5f;
constexpr float kLivesX = -50.0f;
constexpr float kLivesY = 20.0f;
// Equals the enemy name's slide, hold and fade in fadeOutName, 0.25 + 2 + 1 seconds, so that the
// lives appear when the gauge starts to fade in. Change these times together.
constexpr float kEnemyLivesWait = 3.25f;
const engine::Color3B kDark(40, 30, 5);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kEnemyName(175, 50, 50);

} // namespace

CharacterInfoView::HpGauge::~HpGauge() = default;

CharacterInfoView::~CharacterInfoView() = default;

CharacterInfoView::HpGauge* CharacterInfoView::HpGauge::create()
{
    auto* pGauge = new HpGauge();
    return engine::finishCreate(pGauge, pGauge->init());
}

bool CharacterInfoView::HpGauge::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Counts all pictures before the first request, so that an early load cannot bring the count
    // to zero while others are still to be requested.
    m_pendingLoads = kSpriteCount;
    for (int i = 0; i < kSpriteCount; ++i) {
        Sprite* pSprite =
            Sprite::create(kSpritePaths[i], this, static_cast<Sprite::LoadCallback>(&HpGauge::onLoadSprite));
        if (!pSprite) {
            // A picture no storage holds never arrives; the gauge works without it.
            pSprite = Sprite::create();
            // No callback will come for this picture, so its load leaves the count; with one of
            // three missing, two callbacks complete the gauge.
            --m_pendingLoads;
        }
        m_sprites[i] = pSprite;
        pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pSprite->setScale(kSpriteScale);
        pSprite->setVisible(false);
        addChild(pSprite);
    }
    m_sprites[1]->setPosition(1.0f, 1.0f);
    m_pNumber = BoutTextLabel::create("", kDark, kWhite);
    if (!m_pNumber) {
        return false;
    }
    m_pNumber->setFontSize(15.0f);
    m_pNumber->setPosition(0.0f, 0.0f);
    m_pNumber->setVisible(false);
    addChildComponent(m_pNumber.get());
    // With no load pending, no callback is left to finish the gauge. This stands after the
    // creation of the number label because onAllLoaded uses it.
    if (m_pendingLoads == 0) {
        onAllLoaded();
    }
    return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): Sprite::LoadCallback fixes the signature
void CharacterInfoView::HpGauge::onLoadSprite(Sprite*, std::shared_ptr<Resource>)
{
    --m_pendingLoads;
    // More callbacks than counted loads are logged and otherwise ignored.
    if (m_pendingLoads < 0) {
        log::push(log::System, log::Critical, "Assert failed: %s", "Invalid load count !!!");
        return;
    }
    if (m_pendingLoads == 0) {
        onAllLoaded();
    }
}

void CharacterInfoView::HpGauge::onAllLoaded()
{
    const engine::Texture* pBase = m_sprites[0]->getTexture();
    // The size is known only now that the picture is loaded. A base 100 pixels wide at a scale of
    // 1.5 puts the gauge at x = -75, half its drawn width to the left.
    if (pBase) {
        setPosition(-(static_cast<float>(pBase->getPixelsWide()) / 2.0f) * m_sprites[0]->getScale(),
                    -(static_cast<float>(pBase->getPixelsHigh()) / 2.0f));
    }
    for (const engine::RefPtr<Sprite>& pSprite : m_sprites) {
        pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    }
    // Applies values that set stored while the bar had no texture yet.
    adjust();
    // The parts wait fully transparent, so that fadeIn can make them visible and raise them from
    // nothing.
    for (const engine::RefPtr<Sprite>& pSprite : m_sprites) {
        pSprite->setOpacity(0);
    }
    m_pNumber->setOpacity(0);
}

void CharacterInfoView::HpGauge::set(int current, int maximum)
{
    m_maximum = maximum;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. 150 of 100 becomes 100, and a negative maximum gives 0.
    m_current = std::clamp(current, 0, std::max(maximum, 0));
    adjust();
}

void CharacterInfoView::HpGauge::adjust()
{
    Sprite* pGauge = m_sprites[1].get();
    const engine::Texture* pTexture = pGauge ? pGauge->getTexture() : nullptr;
    // Before the picture is loaded there is nothing to cut; the stored values wait for onAllLoaded
    // to call this again.
    if (!pTexture) {
        return;
    }
    // At least 1, so that the division below is defined for a maximum of 0.
    const float maximum = static_cast<float>(std::max(m_maximum, 1));
    const float value = std::min(static_cast<float>(m_current), maximum);
    // The bar is shortened by showing only the left part of its picture, not by scaling it: 250 of
    // 1000 on a picture 120 pixels wide shows 30. At 0 a strip of one pixel remains.
    const float width =
        value >= 1.0f ? std::floor(value / maximum * static_cast<float>(pTexture->getPixelsWide())) : 1.0f;
    pGauge->setTextureRect(engine::Rect(0.0f, 0.0f, width, static_cast<float>(pTexture->getPixelsHigh())));
    char text[32];
    // Two ints of up to 11 characters each, the separator and the terminator fit into the 32
    // bytes.
    std::snprintf(text, sizeof(text), "%4d / %4d", m_current, m_maximum);
    m_pNumber->setText(text);
}

void CharacterInfoView::HpGauge::fadeIn()
{
    // Each part fades by itself, because the name and the self info are children of the gauge too,
    // and its cascading opacity would carry them along.
    for (engine::Node* pNode :
         {static_cast<engine::Node*>(m_sprites[0].get()), static_cast<engine::Node*>(m_sprites[1].get()),
          static_cast<engine::Node*>(m_sprites[2].get()), static_cast<engine::Node*>(m_pNumber.get())}) {
        pNode->setVisible(true);
        pNode->runAction(engine::FadeIn::create(kFadeSeconds));
    }
}

void CharacterInfoView::HpGauge::fadeOut()
{
    for (engine::Node* pNode :
         {static_cast<engine::Node*>(m_sprites[0].get()), static_cast<engine::Node*>(m_sprites[1].get()),
          static_cast<engine::Node*>(m_sprites[2].get()), static_cast<engine::Node*>(m_pNumber.get())}) {
        // The parts end transparent but keep their visible flag.
        pNode->runAction(engine::FadeOut::create(kFadeSeconds));
    }
}

CharacterInfoView* CharacterInfoView::create(bool isEnemy, const int& jobId, const unsigned& level,
                                             const int& rank, const int& overallPower,
                                             const int& battleOverallPower,
                                             const character::PlayerFieldNameInfo& nameInfo, bool debuted,
                                             bool facingRight)
{
    auto* pView = new CharacterInfoView(jobId, facingRight);
    return engine::finishCreate(pView, pView->init(isEnemy, static_cast<int>(level), rank, overallPower,
                                                   battleOverallPower, nameInfo, debuted));
}

bool CharacterInfoView::init(bool isEnemy, int level, int rank, int overallPower, int battleOverallPower,
                             const character::PlayerFieldNameInfo& nameInfo, bool debuted)
{
    if (!engine::Node::init()) {
        return false;
    }
    m_pBase = gui::Window::create();
    m_pGauge = HpGauge::create();
    m_pName = gui::LabelEdge::create("Name", "Arial", 20.0f);
    if (!m_pBase || !m_pGauge || !m_pName) {
        return false;
    }
    m_pBase->setCascadeOpacityEnabled(true);
    // Hides the whole view until fadeOutName, which shows the base again.
    m_pBase->setVisible(false);
    addChild(m_pBase.get());
    m_pBase->addChildComponent(m_pGauge.get());
    m_pName->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    if (isEnemy) {
        m_pName->setFontFillColor(kEnemyName);
        m_pName->enableEdge(kWhite);
    } else {
        m_pName->setFontFillColor(character::name_color::setting::getNameColor(
            static_cast<unsigned>(nameInfo.getNameColorIndex())));
        m_pName->enableEdge(kDark);
    }
    // Starts one bout width off to the side, on the left when facing right; fadeOutName slides the
    // name from there to x = 0.
    m_pName->setPosition(m_facingRight ? -BoutSystem::BOUT_RESOLUTION_X : BoutSystem::BOUT_RESOLUTION_X,
                         isEnemy ? kEnemyNameY : kNameY);
    m_pGauge->addChildComponent(m_pName.get());
    // Enemies and debuted characters get no self info, so getSelfInfo returns null for them and
    // their presentation does not wait for it.
    if (!isEnemy && !debuted) {
        const unsigned ulevel = static_cast<unsigned>(level);
        CharacterSelfInfo* pSelf =
            CharacterSelfInfo::create(m_jobId, ulevel, rank, overallPower, battleOverallPower, m_facingRight);
        if (!pSelf) {
            return false;
        }
        pSelf->setPosition(m_facingRight ? 0.0f : 100.0f, -20.0f);
        m_pGauge->addChildComponent(pSelf, 0, kSelfInfoTag);
    }
    m_pTapButton = gui::Button::create();
    if (!m_pTapButton) {
        return false;
    }
    m_pTapButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTapButton->setContentSize(engine::Size(150.0f, 30.0f));
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    // The field, not this view, becomes the button's parent. Without an active bout the button
    // stays without a parent, which onExit allows for.
    if (BoutField* pField = pBout ? pBout->getField() : nullptr) {
        pField->addComponent(kTapButtonPriority, m_pTapButton.get());
    }
    return true;
}

CharacterSelfInfo* CharacterInfoView::getSelfInfo() const
{
    return m_pGauge ? dynamic_cast<CharacterSelfInfo*>(m_pGauge->getChildByTag(kSelfInfoTag)) : nullptr;
}

void CharacterInfoView::setName(const std::string& name)
{
    // Keeps the node's own name equal to the text shown.
    engine::Node::setName(name);
    m_pName->setText(name);
}

void CharacterInfoView::setHp(int current, int maximum)
{
    if (!m_pGauge) {
        log::push(log::System, log::Critical, "Assert failed: %s", "Logic error !!");
        return;
    }
    m_pGauge->set(current, maximum);
}

void CharacterInfoView::setElement(int element)
{
    // Removing the old icon first lets a later call replace it, and element 0 just clears it.
    m_pBase->removeChildByTag(kElementTag, true);
    if (element == 0) {
        return;
    }
    char path[64];
    // Two digits at least: element 3 asks for enemy_zokusei03.png.
    std::snprintf(path, sizeof(path), "gui/Battle/enemy_zokusei%02d.png", element);
    Sprite* pIcon =
        Sprite::create(path, this, static_cast<Sprite::LoadCallback>(&CharacterInfoView::onLoadElement));
    if (!pIcon) {
        return;
    }
    pIcon->setPosition(-66.0f, 2.0f);
    pIcon->setScale(0.8f);
    m_pBase->addChild(pIcon, 0, kElementTag);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): Sprite::LoadCallback fixes the signature
void CharacterInfoView::onLoadElement(Sprite* pSprite, std::shared_ptr<Resource>)
{
    // An icon that loads before the presentation waits transparent for the fade-in there; one that
    // loads later stays opaque, since that fade-in has already been started.
    if (pSprite && !m_nameShown) {
        pSprite->setOpacity(0);
    }
}

// Presents the view, once; later calls return at the flag. An enemy's name slides in, holds and
// fades out before the gauge fades in, and the name of others slides in to stay, after the self
// info if there is one.
void CharacterInfoView::fadeOutName(bool isEnemy)
{
    if (m_nameShown) {
        return;
    }
    m_nameShown = true;
    // Stays 0 without self info, so that the gauge and the name come in at once.
    float wait = 0.0f;
    CharacterSelfInfo* pSelf = getSelfInfo();
    if (!isEnemy && pSelf) {
        pSelf->startFadeIn(m_facingRight);
        wait = kSelfInfoSeconds;
    }
    // The copies held by the callbacks below keep the gauge alive until the sequences are finished
    // or dropped.
    const engine::RefPtr<HpGauge> pGauge(m_pGauge);
    if (!isEnemy) {
        runAction(engine::Sequence::create(
            {engine::Delay::create(wait), engine::Call::create([pGauge]() { pGauge->fadeIn(); })}));
    }
    if (engine::Node* pElement = m_pBase->getChildByTag(kElementTag)) {
        pElement->runAction(engine::FadeIn::create(kFadeSeconds));
    }
    presentRemainingLives(isEnemy, wait, pSelf ? pSelf->getContentSize().height : 0.0f);
    // Hidden until the Show step of its sequence, so that a waiting name is not seen at its
    // starting place.
    m_pName->setVisible(false);
    if (isEnemy) {
        m_pName->runAction(engine::Sequence::create(
            {engine::Show::create(), engine::MoveTo::create(kSlideSeconds, engine::Vec2(0.0f, kEnemyNameY)),
             engine::Delay::create(2.0f), engine::FadeOut::create(1.0f),
             engine::Call::create([pGauge]() { pGauge->fadeIn(); })}));
    } else {
        const float height = pSelf ? pSelf->getContentSize().height : 0.0f;
        const float x = m_facingRight ? -BoutSystem::BOUT_RESOLUTION_X : BoutSystem::BOUT_RESOLUTION_X;
        // Starts lower by the height of the self info and rises while it slides: with a height of
        // 40 it goes from y = -60 to -20.
        m_pName->setPosition(x, kNameY - height);
        m_pName->runAction(
            engine::Sequence::create({engine::Delay::create(wait), engine::Show::create(),
                                      engine::MoveTo::create(kSlideSeconds, engine::Vec2(0.0f, kNameY))}));
    }
    m_pBase->setVisible(true);
}

void CharacterInfoView::presentRemainingLives(bool isEnemy, float wait, float selfInfoHeight)
{
    RemainingLivesCounter* pLives = getRemainingLivesCounter();
    if (!pLives) {
        return;
    }
    // Activated while hidden; the Show step in either sequence below reveals it.
    pLives->setVisible(false);
    pLives->activate();
    if (isEnemy) {
        pLives->runAction(
            engine::Sequence::create({engine::Delay::create(kEnemyLivesWait), engine::Show::create()}));
        return;
    }
    const float x = m_facingRight ? -BoutSystem::BOUT_RESOLUTION_X : BoutSystem::BOUT_RESOLUTION_X;
    // Starts at the same point and after the same wait as the name in fadeOutName, so the two come
    // in together, but ends at the counter's own place.
    pLives->setPosition(x, kNameY - selfInfoHeight);
    pLives->runAction(
        engine::Sequence::create({engine::Delay::create(wait), engine::Show::create(),
                                  engine::MoveTo::create(kSlideSeconds, engine::Vec2(kLivesX, kLivesY))}));
}

RemainingLivesCounter* CharacterInfoView::getRemainingLivesCounter() const
{
    return m_pBase ? dynamic_cast<RemainingLivesCounter*>(m_pBase->getChildByTag(kRemainingLivesTag))
                   : nullptr;
}

void CharacterInfoView::setRemainingLives(std::uint32_t remaining, std::uint32_t maximum)
{
    if (!m_pBase) {
        return;
    }
    // The tag identifies the counter, so the old one must go before a new one is added, or lookups
    // could find the wrong one.
    m_pBase->removeChildByTag(kRemainingLivesTag);
    RemainingLivesCounter* pLives = RemainingLivesCounter::create(
        RemainingLivesCounter::kFlashResourceType_Character, remaining, maximum);
    if (!pLives) {
        return;
    }
    pLives->setScale(kLivesScale);
    pLives->setPosition(kLivesX, kLivesY);
    m_pBase->addChild(pLives, 0, kRemainingLivesTag);
    // The presentation runs only once, so a counter set after it has to be activated here; an
    // earlier one is activated by presentRemainingLives.
    if (m_nameShown) {
        pLives->activate();
    }
}

// Changes only the count of an existing counter. The maximum stays as given to setRemainingLives,
// and without a counter nothing happens.
void CharacterInfoView::updateRemainingLives(std::uint32_t remaining, std::uint32_t)
{
    if (RemainingLivesCounter* pLives = getRemainingLivesCounter()) {
        pLives->updateCount(remaining);
    }
}

void CharacterInfoView::fadeOutHPGauge()
{
    if (!m_pBase) {
        return;
    }
    m_pGauge->stopAllActions();
    m_pGauge->fadeOut();
    // The icon and the counter are optional, hence the null check. Stopping the old actions keeps
    // a slide or fade-in from working against the fade-out; for an enemy's name it also cancels
    // the last step of its sequence, which would fade the gauge in.
    for (engine::Node* pNode :
         {static_cast<engine::Node*>(m_pName.get()), m_pBase->getChildByTag(kElementTag),
          m_pBase->getChildByTag(kRemainingLivesTag)}) {
        if (pNode) {
            pNode->stopAllActions();
            pNode->runAction(engine::FadeOut::create(kFadeSeconds));
        }
    }
}

void CharacterInfoView::setOpacity(float opacity)
{
    if (m_pBase) {
        // Clamping comes before the cast, as a value outside 0 to 255 would not fit the byte. The
        // fraction is cut off: 0.5 becomes 127.
        m_pBase->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
    }
}

void CharacterInfoView::onEnter()
{
    BoutObject<CharacterInfoView>::onEnter();
    // Requests the updates that keep the tap button on the view; onExit ends them.
    scheduleUpdate();
}

void CharacterInfoView::onExit()
{
    if (m_pTapButton) {
        // The button's parent is the bout's field, so leaving the scene does not take it along and
        // it has to be removed explicitly. The reference is dropped too, so a view that enters
        // again has no button.
        if (gui::Component* pParent = m_pTapButton->getParentComponent()) {
            pParent->removeChildComponent(m_pTapButton.get());
        }
        m_pTapButton = nullptr;
    }
    unscheduleUpdate();
    BoutObject<CharacterInfoView>::onExit();
}

void CharacterInfoView::update(float time)
{
    BoutObject<CharacterInfoView>::update(time);
    // Null after onExit.
    if (m_pTapButton) {
        m_pTapButton->setPosition(getPosition());
    }
}

} // namespace jqv
