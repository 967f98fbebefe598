/*
 * Plays a draw's flash animation once two things are in hand: the flash resource and the queue of
 * pictures for its capsules. init asks for the flash and fills the queue, straight from the result
 * for a plain gacha or by way of the group list for a box gacha. createPlayer and startProduction
 * test the member flags, so a callback may call both and nothing happens until everything they
 * need is there. The loop end, the time limit and a failed load meet in endProduction, which
 * schedules the close, and onExit then hands control back to the caller.
 */
#include "gacha/gui/GachaProductionWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/MultiID.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/GachaTexts.h"
#include "gacha/gui/ImagePlacementLinkageTable.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "network/shop/Gacha2LotResult_Response.h"
#include "resource/ResourceManager.h"
#include "system/sound/SoundManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/WeakRef.h"

namespace jqv {
namespace {

// Separate keys let endProduction cancel the limit timer by name while it schedules the close
// under the other.
constexpr const char* kCloseKey = "GachaProductionWindow.close";
constexpr const char* kLimitKey = "GachaProductionWindow.limit";

// Without a front HUD the area falls back to the whole visible size, placed at the origin.
engine::Rect targetRect()
{
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance()) {
        return pHud->getTargetRect();
    }
    const engine::Size size = MenuContentWindow::getVisibleSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height);
}

// An instance without a clip, or a clip without a resource clip, yields an empty name, which
// createSpriteOfFlash treats as ordinary artwork.
std::string linkageNameOf(const FlashImageInstance& instance)
{
    const FlashMovieClip* pClip = instance.getClip();
    const FlashResource::MovieClip* pResourceClip = pClip ? pClip->getResourceClip() : nullptr;
    return pResourceClip ? pResourceClip->getLinkageName() : std::string();
}

} // namespace

GachaProductionWindow* GachaProductionWindow::create(std::shared_ptr<GachaInfoOne> pGacha,
                                                     const Gacha2LotResult_Response* pResult,
                                                     EndCallback onEnd)
{
    auto* pWindow = new GachaProductionWindow();
    return engine::finishCreate(pWindow, pWindow->init(std::move(pGacha), pResult, std::move(onEnd)));
}

GachaProductionWindow::~GachaProductionWindow() = default;

// Fails only on a null gacha, a null result or a failed base init. A flash that cannot be
// requested still gives a valid window, so the caller's callback is reached through the normal
// exit.
bool GachaProductionWindow::init(std::shared_ptr<GachaInfoOne> pGacha,
                                 const Gacha2LotResult_Response* pResult, EndCallback onEnd)
{
    if (!pGacha || pResult == nullptr || !MenuContentWindow::init(targetRect())) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    m_rarityQueue.clear();
    m_pGacha = std::move(pGacha);
    setTouchEnabled(true);
    m_onEnd = std::move(onEnd);

    const std::string path =
        gacha::getProductionEffectPath(pResult->effect_kind, m_pGacha->getProductionEffectName());
    // The callbacks below hold a counted reference, so the window outlives a close that comes
    // before their answers; the handlers then have to cope with a window that is already ending.
    engine::RefPtr<GachaProductionWindow> pKept(this);
    const bool requested = !path.empty() && ResourceManager::load<FlashResource>(
                                                path, [pKept](const std::shared_ptr<Resource>& pLoaded) {
                                                    pKept->onLoadCompleteFlashResource(pLoaded);
                                                });
    if (!requested) {
        log::push(log::Gacha, log::Error, "[gacha production] flash cannot be loaded: %s", path.c_str());
        // Nothing will play: the production ends as soon as the window is on the stage.
        m_resourceArrived = true;
    }

    // Must be set up before the player exists, since createSpriteOfFlash queries this table for
    // each instance. It is shared static state and is torn down in onExit.
    ImagePlacementLinkageTable::init(static_cast<unsigned>(pResult->results.get().size()));
    if (m_pGacha->getIsBoxGacha()) {
        m_isBoxGacha = true;
        // The group list may be answered after the result is gone, so the box indexes are copied
        // out now, in draw order.
        for (const GmClProto::gacha_result& result : pResult->results.get()) {
            m_boxIndexes.push_back(result.box_index);
        }
        if (BoxGachaItemGroupListTable* pTable = BoxGachaItemGroupListTable::getInstance()) {
            pTable->requestList(m_pGacha->getGachaID(),
                                [pKept](const std::shared_ptr<BoxGachaItemGroupList>& pList) {
                                    pKept->onReceiveBoxGachaItemGroupList(pList);
                                });
        } else {
            // With no table to ask, the null list makes the window ready with an empty queue, so
            // the flash can still play.
            onReceiveBoxGachaItemGroupList(nullptr);
        }
    } else {
        for (const GmClProto::gacha_result& result : pResult->results.get()) {
            m_rarityQueue.push_back(result.info.iRarelity);
        }
        m_ready = true;
    }
    return true;
}

void GachaProductionWindow::onEnter()
{
    MenuContentWindow::onEnter();
    scheduleOnce(
        [this](float) {
            if (!m_ending) {
                log::push(log::Gacha, log::Warning, "[gacha production] no end after %.0f s: ended",
                          static_cast<double>(kProductionLimitSeconds));
                endProduction();
            }
        },
        kProductionLimitSeconds, kLimitKey);
    // A load that failed before the window was on the stage only left m_resourceArrived set with
    // no resource; that state is picked up here.
    if (m_resourceArrived && !m_pResource) {
        endProduction();
    }
}

void GachaProductionWindow::onExit()
{
    ImagePlacementLinkageTable::term();
    if (m_onEnd) {
        // The callback is moved out and the member cleared before the call, so a nested exit
        // cannot run it twice and a handler set from inside it is not wiped afterwards.
        const EndCallback onEnd = std::move(m_onEnd);
        m_onEnd = nullptr;
        onEnd();
    }
    MenuContentWindow::onExit();
}

bool GachaProductionWindow::touchBegan(engine::Touch* /*pTouch*/, engine::Event* /*pEvent*/)
{
    return true;
}

void GachaProductionWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* /*pInfo*/)
{
}

void GachaProductionWindow::onLoadCompleteFlashResource(const std::shared_ptr<Resource>& pResource)
{
    // A resource that arrives during the fade-out, or a second one, is dropped.
    if (m_ending || m_pResource) {
        return;
    }
    m_resourceArrived = true;
    m_pResource = resourceCast<FlashResource>(pResource);
    if (!m_pResource) {
        log::push(log::Gacha, log::Error, "[gacha production] flash resource did not load");
        // Off the stage the end is left to onEnter, which checks for the same state.
        if (isRunning()) {
            endProduction();
        }
        return;
    }
    createPlayer();
    startProduction();
}

void GachaProductionWindow::onReceiveBoxGachaItemGroupList(
    const std::shared_ptr<BoxGachaItemGroupList>& pList)
{
    // Only the first answer fills the queue; a later one would append the categories a second
    // time.
    if (m_ready) {
        return;
    }
    // An empty list (the answer was not OK) has no groups: the capsules stay empty.
    for (const std::uint32_t index : m_boxIndexes) {
        if (const auto pGroup = pList ? pList->getItemGroupByIndex(index) : nullptr) {
            m_categoryQueue.push_back(pGroup->getCategory());
        }
    }
    m_ready = true;
    createPlayer();
    startProduction();
}

void GachaProductionWindow::createPlayer()
{
    // Needs both the resource and the picture queue, and makes at most one player. For a box gacha
    // the two can arrive in either order: the first caller returns here and the second one builds
    // the player.
    if (m_pFlashPlayer || !m_pResource || !m_ready || m_ending) {
        return;
    }
    FlashPlayer* pPlayer = FlashPlayer::create(m_pResource);
    if (pPlayer == nullptr) {
        log::push(log::Gacha, log::Error, "[gacha production] flash cannot be played");
        if (isRunning()) {
            endProduction();
        }
        return;
    }
    m_pFlashPlayer = pPlayer;
    // The creator has to be in place before play, because the first play already asks for the
    // capsule sprites.
    pPlayer->setSpriteCreator([this](FlashImageInstance& instance) { createSpriteOfFlash(instance); });
    addChild(pPlayer);
    // Playing from 0 and pausing at once builds the opening frame and holds it there until
    // startFlash resumes it after the fade-in.
    pPlayer->play(0.0f);
    pPlayer->pauseAnimation();
    const engine::Size& size = getContentSize();
    pPlayer->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    pPlayer->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&GachaProductionWindow::onLoopEndFlash));
}

void GachaProductionWindow::startProduction()
{
    if (!m_ready || !m_pFlashPlayer || m_started || m_ending) {
        return;
    }
    // Set before the actions run, so a repeated call cannot restart the fade or the sound.
    m_started = true;
    FlashPlayer* pPlayer = m_pFlashPlayer.get();
    // Hidden and fully transparent first, so Show does not flash the picture at full strength
    // before the 0.25 s fade-in. The callback is weak, so the pending action does not keep the
    // window alive. The sound starts with the fade, not with the animation.
    pPlayer->setVisible(false);
    pPlayer->setOpacity(static_cast<std::uint8_t>(0));
    pPlayer->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::FadeIn::create(kFadeSeconds),
         engine::Call::create(engine::weakCallback(this, &GachaProductionWindow::startFlash))}));
    SoundManager::playSound(MultiID(std::string(kStartSound)));
}

void GachaProductionWindow::startFlash()
{
    if (m_pFlashPlayer && !m_ending) {
        m_pFlashPlayer->resumeAnimation();
    }
}

// Hands out one picture per call, in draw order, and removes it from the queue. An empty path
// means that the capsule gets no picture.
std::string GachaProductionWindow::takeNextPicturePath()
{
    if (m_isBoxGacha) {
        if (m_categoryQueue.empty()) {
            return {};
        }
        const std::uint32_t category = m_categoryQueue.front();
        // The category is used up even when no icon matches, which keeps later capsules in step.
        // With categories 2 and 5 and an icon only for 5, the first call returns an empty path and
        // the second returns the icon of 5.
        m_categoryQueue.pop_front();
        for (const BoxGachaGroupIconInfo& icon : m_pGacha->getBoxGachaGroupIconInfoArray()) {
            if (icon.getCategory() == category) {
                return gacha::boxgacha::getGroupIconImagePath(icon.getImageName());
            }
        }
        return {};
    }
    if (m_rarityQueue.empty()) {
        return {};
    }
    const std::int32_t rarity = m_rarityQueue.front();
    m_rarityQueue.pop_front();
    return gacha::generateReplaceImagePath(rarity);
}

// Sorts each instance into one of three cases: ordinary artwork gets the default sprite, a capsule
// that is not placed for this draw gets none, and a placed capsule takes the next picture. Only
// the last case may call takeNextPicturePath, or the pictures would run out early.
void GachaProductionWindow::createSpriteOfFlash(FlashImageInstance& instance)
{
    const std::string name = linkageNameOf(instance);
    if (name.empty() || !ImagePlacementLinkageTable::isPlacementTargetLinkage(name)) {
        m_pFlashPlayer->createSpriteDefault(instance);
        return;
    }
    if (!ImagePlacementLinkageTable::isPlacedLinkage(name)) {
        return;
    }
    const std::string path = takeNextPicturePath();
    if (path.empty()) {
        return;
    }
    std::shared_ptr<FlashSprite> pSprite = FlashSprite::create(m_pFlashPlayer.get(), path);
    if (pSprite) {
        pSprite->setAnchorPoint(Eigen::Vector2f(0.0f, 1.0f));
        instance.addSprite(0, pSprite);
    }
}

void GachaProductionWindow::onLoopEndFlash(engine::Ref* /*pSender*/)
{
    endProduction();
}

void GachaProductionWindow::endProduction()
{
    if (m_ending) {
        return;
    }
    // Set first, so that a loop end, the limit timer and a failure cannot each schedule a close.
    // From here on createPlayer, startProduction and startFlash do nothing.
    m_ending = true;
    unschedule(kLimitKey);
    if (m_pFlashPlayer) {
        m_pFlashPlayer->pauseAnimation();
        // Drops a fade-in still under way together with its queued startFlash, which would
        // otherwise work against the fade-out.
        m_pFlashPlayer->stopAllActions();
        m_pFlashPlayer->runAction(
            engine::Sequence::create({engine::Show::create(), engine::FadeOut::create(kFadeSeconds)}));
    }
    // The 0.35 s delay outlasts the 0.25 s fade-out by 0.1 s, so the window closes only after the
    // picture has gone.
    scheduleOnce([this](float delta) { endProductionCallbackSchedule(delta); }, kCloseDelaySeconds,
                 kCloseKey);
}

void GachaProductionWindow::endProductionCallbackSchedule(float /*delta*/)
{
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

} // namespace jqv
