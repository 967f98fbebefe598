/*
 * Plays a flash effect on an icon as one stage of a larger presentation. The end of the load and
 * the call to start the stage can come in either order, so each is recorded, in m_effect or
 * m_started, and whichever comes second starts playback. If the effect cannot be had, the stage
 * ends at once instead of waiting for it. After its first run the effect loops its tail or rests
 * on its last picture.
 */
#include "item_fusion/option/FusionGrowOptionIconAttach.h"

#include "base/logging/Log.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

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
                // The frame index divided by the time scale gives seconds: index 30 at a time
                // scale of 60 starts the loop at 0.5. A label on index 0 gives 0, which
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
    const bool made = pIcon->init(std::move(endCallback), info);
    if (made) {
        // Asked for only after init succeeded, so a failed icon starts no load.
        pIcon->requestEffect();
    }
    return engine::finishCreate(pIcon, made);
}

void FusionGrowOptionIconAttach::flashResourcePreload()
{
    FlashPlayer::preloadResource(kEffectFile);
}

FusionGrowOptionIconAttach::~FusionGrowOptionIconAttach()
{
    // The player holds a raw pointer to this icon and is reference counted, so it may outlive the
    // icon; the callback has to go first.
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

void FusionGrowOptionIconAttach::requestEffect()
{
    const std::weak_ptr<FusionGrowOptionIconAttach*> pAlive = m_pAlive;
    const bool loading = ResourceManager::load<FlashResource>(
        kEffectFile, [pAlive](const std::shared_ptr<Resource>& pResource) {
            if (const auto pIcon = pAlive.lock()) {
                (*pIcon)->onLoaded(pResource);
            }
        });
    if (!loading) {
        m_effect = Effect::Missing;
    }
}

void FusionGrowOptionIconAttach::actionStart()
{
    // Set even while the effect is still loading; onLoaded then reads it and starts or ends the
    // stage.
    m_started = true;
    if (m_effect == Effect::Missing) {
        actionEnd();
    } else if (m_effect == Effect::Ready) {
        playEffect();
    }
}

void FusionGrowOptionIconAttach::onLoaded(const std::shared_ptr<Resource>& pResource)
{
    if (m_effect != Effect::Loading) {
        return;
    }
    if (!buildPlayer(pResource)) {
        log::push(log::Fusion, log::Warning, "FusionGrowOptionIconAttach: the effect %s is missing",
                  kEffectFile);
        m_effect = Effect::Missing;
        if (m_started) {
            actionEnd();
        }
        return;
    }
    m_effect = Effect::Ready;
    if (m_started) {
        playEffect();
    }
}

bool FusionGrowOptionIconAttach::buildPlayer(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    // An effect without length never reaches its end, so it would hold its stage for ever.
    if (!pPlayer || pPlayer->getLength() <= 0.0F) {
        return false;
    }
    gui::Group* pGroup = gui::Group::create();
    if (!pGroup) {
        return false;
    }
    // Members are set only once the player and its group both exist, so a false return leaves no
    // half-built effect behind.
    m_pPlayer = pPlayer;
    m_pPlayer->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    m_pPlayer->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&FusionGrowOptionIconAttach::onOptionEffextEnd));
    m_loopStartTime = loopStartOf(*pFlash);
    m_pEffectGroup = pGroup;
    m_pEffectGroup->setContentSize(engine::Size(kSize, kSize));
    m_pEffectGroup->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pEffectGroup->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    m_pEffectGroup->setAnchorRect(gui::Rect(0.0F, 0.0F, 0.0F, 0.0F));
    m_pEffectGroup->addChild(m_pPlayer.get());
    // Hidden until its stage starts, so the icon shows no effect before then.
    m_pEffectGroup->setVisible(false);
    addChildComponent(m_pEffectGroup.get());
    return true;
}

void FusionGrowOptionIconAttach::playEffect()
{
    m_pEffectGroup->setVisible(true);
    m_pPlayer->play();
}

void FusionGrowOptionIconAttach::onOptionEffextEnd(engine::Ref* /*pPlayer*/)
{
    if (m_loopStartTime > 0.0F) {
        m_pPlayer->play(m_loopStartTime);
    } else {
        // With a length of 2 seconds, the picture held is the one at 1.999, just short of the end.
        m_pPlayer->pauseAnimation();
        m_pPlayer->seek(m_pPlayer->getLength() - kLastPictureMargin);
    }
    actionEnd();
}

void FusionGrowOptionIconAttach::actionSkip()
{
    // Only reports the end of the stage; the player is not touched, so an effect already playing
    // carries on.
    actionEnd();
}

} // namespace jqv
