/*
 * Draws a row of life slots and keeps it in step with the current count, playing an animation on a
 * slot whose life is lost. Loading starts in init(), but slots are built only once the counter is
 * active and its textures are there, so activate() and the end of loading both lead to
 * createBackgrounds(). After that updateCount() moves m_lives one step at a time and changes the
 * slot each step touches. Slots and their parts are found again by tag, not through stored
 * pointers.
 */
#include "battle/ui/RemainingLivesCounter.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/FlashAnimation.h"
#include "gui/Image.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/ResourceManagerChain.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include <algorithm>

namespace jqv {

namespace {

// Returns null when no sprite can be made, which createBackground() checks before it attaches
// anything.
gui::Image* imageOf(const std::shared_ptr<TextureResource>& pTexture)
{
    Sprite* pSprite = Sprite::create(pTexture);
    return pSprite ? gui::Image::create(pSprite) : nullptr;
}

} // namespace

RemainingLivesCounter* RemainingLivesCounter::create(int type, std::uint32_t lives, std::uint32_t maximum)
{
    auto* pCounter = new RemainingLivesCounter();
    return engine::finishCreate(pCounter, pCounter->init(type, lives, maximum));
}

bool RemainingLivesCounter::init(int type, std::uint32_t lives, std::uint32_t maximum)
{
    if (!gui::Window::init()) {
        return false;
    }
    // The type must be set before initResource(), which picks the animation path from it.
    m_type = type;
    m_lives = lives;
    m_maximum = maximum;
    setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    initResource();
    return true;
}

std::string RemainingLivesCounter::getReduceFlashResourcePath() const
{
    // The character animation needs both the matching type and an existing resource; any other
    // case falls back to the HUD animation.
    if (m_type == kFlashResourceType_Character &&
        ResourceManager::isExist<FlashResource>(kCharacterAnimationPath)) {
        return kCharacterAnimationPath;
    }
    return kHudAnimationPath;
}

void RemainingLivesCounter::initResource()
{
    // Each callback holds its own copy of this reference, so the counter stays alive until the
    // load chain lets go of them, even if its owner drops it earlier.
    const engine::RefPtr<RemainingLivesCounter> pSelf(this);
    ResourceManager::loadChain<TextureResource>("gui/Battle/life_count_02.dds")
        ->callback([pSelf](const std::shared_ptr<Resource>& pResource) {
            pSelf->m_pFrameTexture = resourceCast<TextureResource>(pResource);
        })
        ->load<TextureResource>("gui/Battle/life_count_00.dds")
        ->callback([pSelf](const std::shared_ptr<Resource>& pResource) {
            pSelf->m_pFirstLayerTexture = resourceCast<TextureResource>(pResource);
        })
        ->load<TextureResource>("gui/Battle/life_count_01.dds")
        ->callback([pSelf](const std::shared_ptr<Resource>& pResource) {
            pSelf->m_pSecondLayerTexture = resourceCast<TextureResource>(pResource);
        })
        ->load<FlashResource>(getReduceFlashResourcePath())
        ->callback([pSelf](const std::shared_ptr<Resource>& pResource) {
            pSelf->m_pLossAnimation = resourceCast<FlashResource>(pResource);
        })
        ->finish([pSelf](const ResourceManager::Chain::ResourceMap&) { pSelf->onFinishLoading(); });
}

void RemainingLivesCounter::onFinishLoading()
{
    // When activate() came before the textures, its build attempt did nothing and is made up for
    // here. The m_slotsBuilt check prevents a second row when the slots already exist.
    if (m_active && !m_slotsBuilt) {
        createBackgrounds();
    }
}

void RemainingLivesCounter::activate()
{
    if (m_active) {
        return;
    }
    m_active = true;
    createBackgrounds();
}

void RemainingLivesCounter::createBackgrounds()
{
    // Leaves m_slotsBuilt false, so that onFinishLoading() can try again.
    if (!hasTextures()) {
        return;
    }
    m_slotsBuilt = true;
    const std::uint32_t drawn = std::min(m_maximum, kMaxDrawnSlots);
    for (std::uint32_t i = 0; i < drawn; ++i) {
        // Slot i stands for life i + 1. With 2 lives and 3 drawn slots, slots 0 and 1 are filled
        // and slot 2 shows only its frame.
        createBackground(i, m_lives >= i + 1);
    }
}

void RemainingLivesCounter::createBackground(std::uint32_t index, bool holdsLife)
{
    gui::Component* pSlot = gui::Component::create();
    gui::Image* pFrame = imageOf(m_pFrameTexture);
    gui::Image* pFirst = imageOf(m_pFirstLayerTexture);
    gui::Image* pSecond = imageOf(m_pSecondLayerTexture);
    gui::FlashAnimation* pAnimation =
        m_pLossAnimation ? gui::FlashAnimation::create(m_pLossAnimation) : nullptr;
    // A slot is added complete or not at all, so the code that later looks up its parts by tag
    // finds all of them.
    if (!pSlot || !pFrame || !pFirst || !pSecond || !pAnimation) {
        return;
    }
    pSlot->setPositionX(kSlotX + kSlotStep * static_cast<float>(index));
    pSlot->setVisible(true);
    pFrame->setVisible(true);
    pFirst->setVisible(holdsLife);
    pSecond->setVisible(holdsLife);
    pAnimation->setPlayMode(gui::FlashAnimation::PlayManual);
    // Shown only while a loss plays.
    if (FlashPlayer* pPlayer = pAnimation->getPlayer()) {
        pPlayer->setVisible(false);
    }
    pSlot->addChildComponent(pFrame, 0, kFrameTag);
    pSlot->addChildComponent(pFirst, 0, kFirstLayerTag);
    pSlot->addChildComponent(pSecond, 0, kSecondLayerTag);
    pSlot->addChildComponent(pAnimation, 0, kAnimationTag);
    addChildComponent(pSlot, 0, kSlotTag);
}

// Positions count from 1, matching life numbers, and other children are skipped. This relies on
// the child list keeping the order in which the slots were added. Position 0 or one past the last
// slot gives null.
gui::Component* RemainingLivesCounter::slotAt(std::uint32_t position) const
{
    std::uint32_t seen = 0;
    if (const gui::Component::ComponentList* pChildren = getChildComponents()) {
        for (const engine::RefPtr<gui::Component>& pChild : *pChildren) {
            if (pChild->getTag() == kSlotTag && ++seen == position) {
                return pChild.get();
            }
        }
    }
    return nullptr;
}

void RemainingLivesCounter::updateCount(unsigned first, unsigned)
{
    updateCount(static_cast<std::uint32_t>(first));
}

void RemainingLivesCounter::updateCount(std::uint32_t lives)
{
    // Until the counter is active and has its textures, a call changes nothing, m_lives included.
    if (!m_active || !hasTextures() || lives == m_lives) {
        return;
    }
    while (lives < m_lives) {
        // The old value is the number of the slot that empties: going from 3 to 1 plays the loss
        // on slot 3, then on slot 2. The count drops even when no slot is drawn for that life.
        const std::uint32_t old = m_lives--;
        if (gui::Component* pSlot = slotAt(old)) {
            showLoss(*pSlot);
        }
    }
    // Gains stop at the maximum. With 1 life, a maximum of 3 and a request for 5, slots 2 and 3
    // fill and m_lives ends at 3. Here the count rises first, because the slot to fill carries the
    // new number.
    while (m_lives < lives && m_lives < m_maximum) {
        ++m_lives;
        if (gui::Component* pSlot = slotAt(m_lives)) {
            showLife(*pSlot);
        }
    }
}

void RemainingLivesCounter::showLoss(gui::Component& slot)
{
    gui::Component* pFrame = slot.findChildComponentByTag(kFrameTag);
    gui::Component* pFirst = slot.findChildComponentByTag(kFirstLayerTag);
    gui::Component* pSecond = slot.findChildComponentByTag(kSecondLayerTag);
    auto* pAnimation = dynamic_cast<gui::FlashAnimation*>(slot.findChildComponentByTag(kAnimationTag));
    FlashPlayer* pPlayer = pAnimation ? pAnimation->getPlayer() : nullptr;
    if (!pFrame || !pFirst || !pSecond || !pPlayer) {
        return;
    }
    // The frame stays as the empty slot while both life layers go at once, leaving the animation
    // to show the loss.
    pFrame->setVisible(true);
    pFirst->setVisible(false);
    pSecond->setVisible(false);
    pPlayer->setVisible(true);
    pPlayer->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&RemainingLivesCounter::onLossPlayed));
    pAnimation->play();
}

// Called through the player's repeat callback; pausing and hiding the player here makes the loss
// play once instead of looping.
void RemainingLivesCounter::onLossPlayed(engine::Ref* pSender)
{
    if (auto* pPlayer = dynamic_cast<FlashPlayer*>(pSender)) {
        pPlayer->pauseAnimation();
        pPlayer->setVisible(false);
    }
}

void RemainingLivesCounter::showLife(gui::Component& slot)
{
    // The animation is left out, since onLossPlayed() hides it again after a loss.
    for (const int tag : {kFrameTag, kFirstLayerTag, kSecondLayerTag}) {
        if (gui::Component* pPart = slot.findChildComponentByTag(tag)) {
            pPart->setVisible(true);
        }
    }
}

} // namespace jqv
