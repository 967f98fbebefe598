/*
 * Plays a flash effect as a child of the option icon and reports its end through actionEnd.
 * actionStart requests the resource, onLoaded builds the player and starts it, and the player's
 * repeat callback leads to onOptionEffextEnd, which loops the tail or holds the last picture. A
 * refused load, an unusable resource and a skip also reach actionEnd, so the end is reported
 * without the effect too.
 */
#include "item/fusion/option/FusionGrowOptionIconAttach.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "system/logging/Log.h"

namespace jqv {
namespace {

// How far before its end a resting effect shows its last picture.
constexpr float kLastPictureMargin = 0.001F;

// The time of the first frame labelled "[loopFrame]", searched layer by layer; 0 without one.
float loopStartOf(const FlashResource& resource)
{
    for (const FlashResource::Layer& layer : resource.getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            if (frame.getLabel() == "[loopFrame]" && frame.getTimeScale() > 0) {
                // Index 30 at time scale 60 gives 0.5. A label on frame 0 gives 0, which
                // onOptionEffextEnd treats like no label.
                return static_cast<float>(frame.getIndex()) / static_cast<float>(frame.getTimeScale());
            }
        }
    }
    return 0.0F;
}

} // namespace

FusionGrowOptionIconAttach* FusionGrowOptionIconAttach::create(std::function<void()> endCallback,
                                                               const EquipmentIconInfo& info)
{
    auto* pIcon = new FusionGrowOptionIconAttach();
    return engine::finishCreate(pIcon, pIcon->init(std::move(endCallback), info));
}

void FusionGrowOptionIconAttach::flashResourcePreload()
{
    FlashPlayer::preloadResource(kEffectFile);
}

FusionGrowOptionIconAttach::~FusionGrowOptionIconAttach()
{
    // The player is reference counted and may outlive the icon, so its callback into this icon is
    // cleared first.
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

void FusionGrowOptionIconAttach::actionStart()
{
    const std::weak_ptr<FusionGrowOptionIconAttach*> pAlive = m_pAlive;
    const bool loading = ResourceManager::load<FlashResource>(
        kEffectFile, [pAlive](const std::shared_ptr<Resource>& pResource) {
            if (const auto pIcon = pAlive.lock()) {
                (*pIcon)->onLoaded(pResource);
            }
        });
    if (!loading) {
        actionEnd();
    }
}

void FusionGrowOptionIconAttach::onLoaded(const std::shared_ptr<Resource>& pResource)
{
    // Built once: a later actionStart finds the player in place and only plays it again, so no
    // second group is added.
    if (!m_pPlayer) {
        const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
        FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
        gui::Group* pGroup = pPlayer ? gui::Group::create() : nullptr;
        // Null carries down the chain, so this one test covers a wrong resource type, a failed
        // player and a failed group.
        if (!pGroup) {
            log::push(log::Fusion, log::Warning, "FusionGrowOptionIconAttach: the effect %s is missing",
                      kEffectFile);
            actionEnd();
            return;
        }
        m_pPlayer = pPlayer;
        m_pPlayer->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
        m_pPlayer->setRepeatCallback(
            this, static_cast<FlashPlayer::RepeatFunction>(&FusionGrowOptionIconAttach::onOptionEffextEnd));
        m_loopStartTime = loopStartOf(*pFlash);
        pGroup->setContentSize(engine::Size(kSize, kSize));
        pGroup->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        pGroup->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        pGroup->setAnchorRect(gui::Rect(0.0F, 0.0F, 0.0F, 0.0F));
        pGroup->addChild(m_pPlayer.get());
        addChildComponent(pGroup);
    }
    m_pPlayer->play();
}

void FusionGrowOptionIconAttach::onOptionEffextEnd(engine::Ref* /*pPlayer*/)
{
    if (m_loopStartTime > 0.0F) {
        m_pPlayer->play(m_loopStartTime);
    } else {
        m_pPlayer->pauseAnimation();
        // With a length of 2 the effect rests at 1.999, just inside its end.
        m_pPlayer->seek(m_pPlayer->getLength() - kLastPictureMargin);
    }
    actionEnd();
}

void FusionGrowOptionIconAttach::actionSkip()
{
    // Only the end is reported; a running effect is not stopped here.
    actionEnd();
}

} // namespace jqv
