/*
 * Chooses the icon variant for an item's change and gives the variants their shared parts: the
 * equipment icon, corner pictures, an effect player and the end callback. A variant calls init,
 * adds its own parts and then calls addToParent. Its actionStart may call playEffect, which loads
 * the effect, plays it through onEffectLoaded and hands the end to the variant's own handler. That
 * handler, or a skip, leads to actionEnd, which runs the callback.
 */
#include "item_fusion/extend/FusionExtendIcon.h"

#include "base/logging/Log.h"
#include "flash/resource/FlashResource.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Rect.h"
#include "item/FusionItemOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item_fusion/extend/FusionExtendIconLevelCapUp.h"
#include "item_fusion/extend/FusionExtendIconOptionAttach.h"
#include "item_fusion/extend/FusionExtendIconOptionAttachRetry.h"
#include "item_fusion/extend/FusionExtendIconRarityUp.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

namespace jqv {
namespace {

constexpr float kCornerMargin = 5.0F;

} // namespace

FusionExtendIcon* FusionExtendIcon::create(gui::Component* pParent, std::function<void()> endCallback,
                                           const FusionItemOne& before, const FusionItemOne& after)
{
    const EquipmentIconInfo afterInfo(EquipmentIconInfo::kSexMyself, after);
    // The first match wins, so an item that gained both rarity and a level cap step gets the
    // rarity variant. Each branch returns, so the callback is moved from just once.
    if (before.getRarity() < after.getRarity()) {
        return FusionExtendIconRarityUp::create(pParent, std::move(endCallback),
                                                EquipmentIconInfo(EquipmentIconInfo::kSexMyself, before),
                                                afterInfo);
    }
    if (before.getLevelCapStep() < after.getLevelCapStep()) {
        return FusionExtendIconLevelCapUp::create(pParent, std::move(endCallback), afterInfo);
    }
    const bool hadCores = !before.getCoreDetails().empty();
    const bool hasCores = !after.getCoreDetails().empty();
    if (!hadCores && hasCores) {
        return FusionExtendIconOptionAttach::create(pParent, std::move(endCallback), afterInfo);
    }
    if (hadCores && hasCores) {
        return FusionExtendIconOptionAttachRetry::create(pParent, std::move(endCallback), afterInfo);
    }
    // Reached when the item has no cores afterwards, whether or not it had them before; the level
    // cap variant stands in.
    return create(pParent, std::move(endCallback), afterInfo);
}

FusionExtendIcon* FusionExtendIcon::create(gui::Component* pParent, std::function<void()> endCallback,
                                           const EquipmentIconInfo& info)
{
    return FusionExtendIconLevelCapUp::create(pParent, std::move(endCallback), info);
}

FusionExtendIcon::~FusionExtendIcon()
{
    // A player still alive must not call back into a destroyed icon.
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool FusionExtendIcon::init(gui::Component* pParent, std::function<void()> endCallback)
{
    if (pParent == nullptr || !Component::init()) {
        return false;
    }
    // The equipment icon gets this container as its parent, not the icon itself. The container
    // copies the icon's size and anchor point, so both must be set before it is filled in.
    m_pContainer = gui::Component::create();
    if (!m_pContainer) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    setContentSize(engine::Size(kSize, kSize));
    m_pContainer->setContentSize(getContentSize());
    m_pContainer->setAnchorPoint(getAnchorPoint());
    m_pContainer->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    addChildComponent(m_pContainer.get());
    m_pIcon = EquipmentIcon::create(m_pContainer.get());
    if (!m_pIcon) {
        return false;
    }
    // Stored last, so addToParent and actionEnd have something to work with only after the parts
    // exist.
    m_pParent = pParent;
    m_endCallback = std::move(endCallback);
    return true;
}

bool FusionExtendIcon::init(gui::Component* pParent, std::function<void()> endCallback,
                            const EquipmentIconInfo& info)
{
    // The lock and level settings follow setupIcon so that they have the last word on how the item
    // is drawn.
    if (!init(pParent, std::move(endCallback))) {
        return false;
    }
    m_pIcon->setupIcon(info);
    m_pIcon->setLocked(false);
    m_pIcon->setEnabledLevel(true);
    return true;
}

void FusionExtendIcon::addToParent()
{
    // Needs a successful init, which is what sets the parent.
    m_pParent->addChildComponent(this);
}

gui::Image* FusionExtendIcon::createlUpImage(const char* path)
{
    gui::Image* pImage = gui::Image::create(path);
    if (pImage == nullptr) {
        return nullptr;
    }
    pImage->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    pImage->setVisible(false);
    pImage->setAnchor(static_cast<int>(gui::Anchor::kRight) | static_cast<int>(gui::Anchor::kTop));
    // The picture is inset by the margin from the top and from the right. It stays hidden until
    // the variant shows it, and its z-order of 100 keeps it under the effect at 200.
    pImage->setAnchorRect(gui::Rect(kCornerMargin, 0.0F, 0.0F, kCornerMargin));
    addChildComponent(pImage, kImageZOrder);
    return pImage;
}

void FusionExtendIcon::actionStart()
{
    actionEnd();
}

void FusionExtendIcon::actionSkip()
{
    actionEnd();
}

void FusionExtendIcon::actionEnd()
{
    // The callback runs from a copy, so it may clear the member or drop the icon without
    // destroying the function being run.
    const std::function<void()> callback = m_endCallback;
    if (callback) {
        callback();
    }
}

void FusionExtendIcon::playEffect(const char* path, FlashPlayer::RepeatFunction onEnd)
{
    // The load holds a weak handle and not the icon, so a result that arrives after the icon is
    // destroyed is dropped. The path is captured as a bare pointer and must outlive the load; the
    // variants pass string constants.
    const std::weak_ptr<FusionExtendIcon*> pAlive = m_pAlive;
    const bool loading = ResourceManager::load<FlashResource>(
        path, [pAlive, path, onEnd](const std::shared_ptr<Resource>& pResource) {
            if (const auto pIcon = pAlive.lock()) {
                (*pIcon)->onEffectLoaded(path, onEnd, pResource);
            }
        });
    // No load is under way, so no effect end will come and the icon has to end here.
    if (!loading) {
        actionEnd();
    }
}

void FusionExtendIcon::onEffectLoaded(const char* path, FlashPlayer::RepeatFunction onEnd,
                                      const std::shared_ptr<Resource>& pResource)
{
    // Both callers of stopEffect go on to call actionEnd themselves, so a late load returns
    // without reporting. Nothing resets the flag: once stopped, this icon plays no further effect.
    if (m_effectStopped) {
        return;
    }
    if (!m_pPlayer) {
        const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
        FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
        gui::Group* pGroup = pPlayer ? gui::Group::create() : nullptr;
        // Each step yields null when the one before it did, so this single check covers a wrong or
        // absent resource, a failed player and a failed group.
        if (pGroup == nullptr) {
            log::push(log::Fusion, log::Warning, "FusionExtendIcon: the effect %s is missing", path);
            actionEnd();
            return;
        }
        m_pPlayer = pPlayer;
        m_pPlayer->prepare();
        m_pPlayer->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
        m_pPlayer->setVisible(false);
        // Set once, when the player is made; a later play reuses the player together with its
        // first end handler.
        m_pPlayer->setRepeatCallback(this, onEnd);
        pGroup->setContentSize(engine::Size(kSize, kSize));
        pGroup->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        pGroup->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        pGroup->setAnchorRect(gui::Rect(0.0F, 0.0F, 0.0F, 0.0F));
        pGroup->addChild(m_pPlayer.get());
        addChildComponent(pGroup, kEffectZOrder);
    }
    m_pPlayer->setVisible(true);
    m_pPlayer->play();
    // Runs after play, so a variant can time its own steps from the effect's start and not from
    // the load request.
    onEffectStarted();
}

void FusionExtendIcon::pauseEffect()
{
    if (m_pPlayer) {
        // Leaves m_effectStopped alone, unlike stopEffect, because the effect has already run its
        // course when the end handlers call this.
        m_pPlayer->pauseAnimation();
        m_pPlayer->setVisible(false);
    }
}

void FusionExtendIcon::stopEffect()
{
    // A load still running finds the effect over.
    m_effectStopped = true;
    if (m_pPlayer) {
        m_pPlayer->stop();
        m_pPlayer->setVisible(false);
    }
}

} // namespace jqv
