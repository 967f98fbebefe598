/*
 * Shows a row of slots for the death limit and lays a cross on a slot for each death. Deaths are
 * counted at once, but drawing waits until both textures have arrived and activate has been
 * called, in whatever order that happens. The slots then fade in, and the last one triggers the
 * crosses for the deaths counted so far. A colour loop on the counter itself shows how near the
 * limit is, and setColor passes the colour on to crosses that have finished appearing.
 */
#include "battle/ui/DeathLimitCounter.h"

#include "battle/ui/Cross.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/base/WeakRef.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr const char* kSlotTexturePath = "gui/Battle/death_count_01.dds";
constexpr const char* kCrossTexturePath = "gui/Battle/death_count_00.dds";
// Used twice per slot, for the fade-in and then for the shrink to normal size.
constexpr float kSlotFadeSeconds = 0.15f;
constexpr float kSlotStartScale = 2.0f;
constexpr float kSplashSeconds = 0.25f;
constexpr float kCrossScale = 0.9f;
constexpr float kCrossFadeSeconds = 0.25f;
constexpr float kCrossTintSeconds = 0.35f;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);

float slotX(std::uint32_t index)
{
    return DeathLimitCounter::kSlotX + DeathLimitCounter::kSlotStep * static_cast<float>(index);
}

// Each call makes a new sprite on the shared texture, so a slot and its splash can be scaled and
// coloured separately. Gives null when no sprite can be made.
gui::Image* imageOf(const std::shared_ptr<TextureResource>& pTexture)
{
    Sprite* pSprite = Sprite::create(pTexture);
    return pSprite ? gui::Image::create(pSprite) : nullptr;
}

} // namespace

DeathLimitCounter* DeathLimitCounter::create(std::uint32_t deaths, std::uint32_t limit)
{
    auto* pCounter = new DeathLimitCounter();
    DeathLimitCounter* pCreated = engine::finishCreate(pCounter, pCounter->init(deaths, limit));
    // Loading starts only for a counter whose init succeeded, because the callbacks take a
    // reference to it.
    if (pCreated) {
        pCreated->startLoading();
    }
    return pCreated;
}

bool DeathLimitCounter::init(std::uint32_t deaths, std::uint32_t limit)
{
    if (!gui::Window::init()) {
        return false;
    }
    m_limit = limit;
    setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Deaths beyond the limit are dropped, and a limit of 0 counts none. No texture has been
    // requested yet, so addDeath only counts and sets the colour loop here.
    for (std::uint32_t i = 0; i < deaths && m_deaths < m_limit; ++i) {
        addDeath();
    }
    return true;
}

void DeathLimitCounter::startLoading()
{
    // Both callbacks hold this reference, so the counter stays alive until each load has answered.
    const engine::RefPtr<DeathLimitCounter> pSelf(this);
    ResourceManager::load<TextureResource>(
        kSlotTexturePath,
        [pSelf](const std::shared_ptr<Resource>& pResource) { pSelf->onLoadBackgroundResource(pResource); });
    ResourceManager::load<TextureResource>(
        kCrossTexturePath,
        [pSelf](const std::shared_ptr<Resource>& pResource) { pSelf->onLoadCrossResource(pResource); });
}

void DeathLimitCounter::onLoadBackgroundResource(const std::shared_ptr<Resource>& pResource)
{
    m_pSlotTexture = resourceCast<TextureResource>(pResource);
    createBackgroundsWhenReady();
}

void DeathLimitCounter::onLoadCrossResource(const std::shared_ptr<Resource>& pResource)
{
    m_pCrossTexture = resourceCast<TextureResource>(pResource);
    createBackgroundsWhenReady();
}

void DeathLimitCounter::activate()
{
    if (m_active) {
        return;
    }
    m_active = true;
    createBackgroundsWhenReady();
}

// Called after each texture load and on activation; whichever comes last finds all conditions met.
// m_slotsBuilt keeps the row from being built twice.
void DeathLimitCounter::createBackgroundsWhenReady()
{
    if (m_active && hasTextures() && !m_slotsBuilt) {
        m_slotsBuilt = true;
        createBackgrounds();
    }
}

void DeathLimitCounter::createBackgrounds()
{
    // A limit above kMaxDrawnSlots still counts in full; only the drawing is capped.
    const std::uint32_t drawn = std::min(m_limit, kMaxDrawnSlots);
    for (std::uint32_t i = 0; i < drawn; ++i) {
        createBackgroundAndFadeIn(i);
    }
}

void DeathLimitCounter::createBackgroundAndFadeIn(std::uint32_t index)
{
    gui::Image* pSlot = imageOf(m_pSlotTexture);
    gui::Image* pSplash = imageOf(m_pSlotTexture);
    if (!pSlot || !pSplash) {
        return;
    }
    pSlot->setOpacity(0);
    pSlot->setScale(kSlotStartScale);
    pSlot->setPositionX(slotX(index));
    pSlot->setVisible(false);
    addChildComponent(pSlot);
    pSplash->setColor(kBlack);
    const engine::Size size = pSplash->getContentSize();
    // The splash is a child of the slot, so half the content size places it at the slot's centre.
    pSplash->setPosition(size.width / 2.0f, size.height / 2.0f);
    pSplash->setVisible(false);
    pSlot->addChildComponent(pSplash, 0, kSplashTag);

    const engine::RefPtr<gui::Image> pKeepSplash(pSplash);
    // After its staggered delay the slot fades in at double size, sets off the splash and shrinks
    // to normal size. The splash, a black copy, grows to double size while fading for 0.25 seconds
    // and then removes itself.
    std::vector<engine::FiniteTimeAction*> steps{
        engine::Delay::create(kSlotStagger * static_cast<float>(index)), engine::Show::create(),
        engine::Ease::create(engine::EaseKind::Out, engine::FadeTo::create(kSlotFadeSeconds, 255), 0.5f),
        engine::Call::create([pKeepSplash] {
            pKeepSplash->setVisible(true);
            pKeepSplash->runAction(engine::Sequence::create(
                {engine::Spawn::create({engine::FadeOut::create(kSplashSeconds),
                                        engine::ScaleTo::create(kSplashSeconds, 2.0f)}),
                 engine::Call::create([pKeepSplash] { pKeepSplash->removeFromParentAndCleanup(true); })}));
        }),
        engine::ScaleTo::create(kSlotFadeSeconds, 1.0f)};
    // Only the last drawn slot reports back, so the call comes once for the whole row. With a
    // limit of 3 that is index 2.
    if (index + 1 == std::min(m_limit, kMaxDrawnSlots)) {
        steps.push_back(
            engine::Call::create(engine::weakCallback(this, &DeathLimitCounter::onFadeInBackground)));
    }
    pSlot->runAction(engine::Sequence::create(steps));
}

void DeathLimitCounter::onFadeInBackground()
{
    if (!m_active) {
        return;
    }
    for (std::uint32_t n = 1; n <= m_deaths; ++n) {
        addCrossAndFade(n, 0.0f);
    }
}

void DeathLimitCounter::addCrossAndFade(std::uint32_t number, float delay)
{
    // Deaths past the last drawn slot have no place for a cross, though addDeath has counted them.
    if (!m_pCrossTexture || number > kMaxDrawnSlots) {
        return;
    }
    Sprite* pSprite = Sprite::create(m_pCrossTexture);
    Cross* pCross = pSprite ? Cross::create(pSprite) : nullptr;
    if (!pCross) {
        return;
    }
    pCross->setVisible(false);
    pCross->setScale(kCrossScale);
    // Numbers start at 1 and slots at 0, so the first death's cross lies on slot 0.
    pCross->setPositionX(slotX(number - 1));
    pCross->setOpacity(0);
    pCross->setColor(kBlack);
    addChildComponent(pCross, kCrossZOrder, kCrossTag);
    const engine::RefPtr<Cross> pKeep(pCross);
    // The cross fades in black for 0.25 seconds, then turns white over 0.35. It is activated last,
    // so setColor leaves it alone while its own tint runs.
    pCross->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::Show::create(),
         engine::Ease::create(engine::EaseKind::Out, engine::FadeTo::create(kCrossFadeSeconds, 255), 0.25f),
         engine::TintTo::create(kCrossTintSeconds, kWhite),
         engine::Call::create([pKeep] { pKeep->activate(); })}));
}

void DeathLimitCounter::addDeath()
{
    // Keeps m_deaths from passing the limit; further deaths change nothing.
    if (m_limit == 0 || m_deaths >= m_limit) {
        return;
    }
    ++m_deaths;
    // The slow pulse gives way to the alarm when one more death would reach the limit. With a
    // limit of 5, deaths 1 to 3 pulse and deaths 4 and 5 flash; with a limit of 1 the first death
    // flashes.
    if (m_deaths + 1 < m_limit) {
        flareCross();
    } else {
        flashCross();
    }
    if (hasTextures() && m_active) {
        addCrossAndFade(m_deaths, 0.0f);
    }
}

void DeathLimitCounter::flareCross()
{
    // Ends the loop from the previous death, as two endless tints on the same node would fight
    // over its colour.
    stopAllActions();
    engine::Action* pLoop = engine::RepeatForever::create(
        engine::Sequence::create({engine::TintTo::create(1.0f, 175, 175, 175),
                                  engine::TintTo::create(1.0f, kWhite), engine::Delay::create(1.0f)}));
    pLoop->setTag(kPulseActionTag);
    runAction(pLoop);
}

void DeathLimitCounter::flashCross()
{
    stopAllActions();
    // One round takes 0.45 seconds against 3 seconds in flareCross, which makes the alarm far more
    // urgent.
    engine::Action* pLoop = engine::RepeatForever::create(
        engine::Sequence::create({engine::TintTo::create(0.15f, kBlack),
                                  engine::TintTo::create(0.15f, 237, 0, 0), engine::Delay::create(0.15f)}));
    pLoop->setTag(kAlarmActionTag);
    runAction(pLoop);
}

void DeathLimitCounter::setColor(const engine::Color3B& color)
{
    BattleCounterPart::setColor(color);
    if (const gui::Component::ComponentList* pChildren = getChildComponents()) {
        for (const engine::RefPtr<gui::Component>& pChild : *pChildren) {
            // Children include slots as well as crosses, so the cast picks out the crosses. One
            // not yet activated is skipped, since its tint to white is still under way.
            auto* pCross = dynamic_cast<Cross*>(pChild.get());
            if (pCross && pCross->isActivated()) {
                pCross->setColor(color);
            }
        }
    }
}

} // namespace jqv
