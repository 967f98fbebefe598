/*
 * Wraps one flash player as a child node and ties its playback to the stage. Every way of giving
 * it an animation ends in setupFlash, which drops the old player, makes a new one and takes over
 * its size. From then on onEnter and onExit start, pause, resume or stop the player according to
 * the play mode. The player reports each finished pass to onRepeatFrame, where playing once is
 * carried out. Without a player, the playback calls do nothing.
 */
#include "gui/FlashAnimation.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/GUIType.h"
#include "resource/ResourceManager.h"

namespace jqv::gui {

namespace {

// Blocks the caller until the load is done. An empty path gives null without asking the resource
// manager, and setupFlash turns null into a failure.
std::shared_ptr<FlashResource> loadAtOnce(const std::string& path)
{
    return path.empty() ? nullptr : ResourceManager::loadBlockWait<FlashResource>(path);
}

} // namespace

FlashAnimation::FlashAnimation() = default;

FlashAnimation::~FlashAnimation()
{
    releasePlayer();
}

FlashAnimation* FlashAnimation::create()
{
    auto* pAnimation = new FlashAnimation();
    return engine::finishCreate(pAnimation, pAnimation->init());
}

FlashAnimation* FlashAnimation::create(const std::shared_ptr<FlashResource>& pResource)
{
    auto* pAnimation = new FlashAnimation();
    return engine::finishCreate(pAnimation, pAnimation->init(pResource));
}

FlashAnimation* FlashAnimation::create(const std::string& path)
{
    auto* pAnimation = new FlashAnimation();
    return engine::finishCreate(pAnimation, pAnimation->init(path));
}

int FlashAnimation::getGUIType() const
{
    return kGUI_FlashAnimation;
}

bool FlashAnimation::init()
{
    return Component::init();
}

bool FlashAnimation::init(const std::shared_ptr<FlashResource>& pResource)
{
    return init() && setupFlash(pResource);
}

bool FlashAnimation::init(const std::string& path)
{
    return init(loadAtOnce(path));
}

void FlashAnimation::onEnter()
{
    Component::onEnter();
    if (!m_pPlayer) {
        return;
    }
    // A paused player resumes in either mode. In manual mode a stopped one stays stopped until the
    // owner calls play.
    if (m_pPlayer->getState() == FlashPlayer::kStatePaused) {
        m_pPlayer->resumeAnimation();
    } else if (m_playMode == PlayAuto) {
        m_pPlayer->play(0.0f);
    }
}

void FlashAnimation::onExit()
{
    if (m_pPlayer) {
        if (m_playMode == PlayAuto) {
            m_pPlayer->stop();
        } else if (m_pPlayer->getState() == FlashPlayer::kStatePlaying) {
            // The flash engine steps every playing player, on stage or not: pausing the animation
            // itself is what keeps its place.
            m_pPlayer->pauseAnimation();
        }
    }
    Component::onExit();
}

// The old player is released before the new one is tried, so after a false return there is no
// player at all.
bool FlashAnimation::setupFlash(const std::shared_ptr<FlashResource>& pResource)
{
    releasePlayer();
    m_pPlayer = pResource ? FlashPlayer::create(pResource) : nullptr;
    if (!m_pPlayer) {
        return false;
    }
    setContentSize(m_pPlayer->getContentSize());
    m_pPlayer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pPlayer->setRepeatCallback(this,
                                 static_cast<FlashPlayer::RepeatFunction>(&FlashAnimation::onRepeatFrame));
    addChild(m_pPlayer.get());
    // On stage already, onEnter will not come for this new player, so automatic play has to start
    // here.
    if (isRunning() && m_playMode == PlayAuto && m_pPlayer->getState() == FlashPlayer::kStateStopped) {
        m_pPlayer->play();
    }
    return true;
}

bool FlashAnimation::setupFlash(const std::string& path)
{
    return setupFlash(loadAtOnce(path));
}

void FlashAnimation::play()
{
    if (m_pPlayer) {
        m_pPlayer->play();
    }
}

void FlashAnimation::stop()
{
    if (m_pPlayer) {
        m_pPlayer->stop();
    }
}

void FlashAnimation::seek(float time)
{
    if (m_pPlayer) {
        m_pPlayer->seek(time);
    }
}

void FlashAnimation::setPlayMode(int mode)
{
    if (mode == m_playMode) {
        return;
    }
    m_playMode = mode;
    // Switching to automatic starts a stopped player at once; a playing or paused one is left as
    // it is, and switching to manual stops nothing.
    if (m_playMode == PlayAuto && m_pPlayer && m_pPlayer->getState() == FlashPlayer::kStateStopped) {
        m_pPlayer->play();
    }
}

void FlashAnimation::onRepeatFrame(engine::Ref* /*pSender*/)
{
    if (m_repeatType == RepeatOnce && m_pPlayer) {
        m_pPlayer->stop();
    }
}

// The callback holds a bare pointer to this object, and someone else may still hold a reference to
// the player, so it is cleared before the player is let go. The destructor relies on this too.
void FlashAnimation::releasePlayer()
{
    if (!m_pPlayer) {
        return;
    }
    m_pPlayer->stop();
    m_pPlayer->setRepeatCallback(nullptr, nullptr);
    m_pPlayer->removeFromParent();
    m_pPlayer = nullptr;
}

} // namespace jqv::gui
