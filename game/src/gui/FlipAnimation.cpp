/*
 * Plays the frames of a sprite sheet by swapping the picture of one base sprite on a scheduled
 * step. Setting a path starts a chain: startLoading fetches the sheet, onLoadSheet its texture,
 * and buildSheetFrames then collects the numbered frames. rebuildPlayFrames derives the played
 * frames from these and the play lists, and m_currentIndex points into that result. Playback and
 * loading are independent, so play may be called first: steps do nothing while there are no
 * frames, and the picture appears once they arrive.
 */
#include "gui/FlipAnimation.h"

#include "base/logging/Log.h"
#include "engine/base/RefPtr.h"
#include "gui/GUIType.h"
#include "resource/ResourceManager.h"
#include "resource/resources/SpriteSheetResource.h"
#include "sprite/Sprite.h"

#include "engine/pictures/SpriteFrame.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace jqv::gui {

FlipAnimation::FlipAnimation() = default;

FlipAnimation::~FlipAnimation() = default;

FlipAnimation* FlipAnimation::create()
{
    auto* pAnimation = new FlipAnimation();
    return engine::finishCreate(pAnimation, pAnimation->init());
}

FlipAnimation* FlipAnimation::create(const std::string& path)
{
    auto* pAnimation = new FlipAnimation();
    return engine::finishCreate(pAnimation, pAnimation->init(path));
}

FlipAnimation* FlipAnimation::create(const std::string& path, float playTimePerFrame)
{
    auto* pAnimation = new FlipAnimation();
    return engine::finishCreate(pAnimation, pAnimation->init(path, playTimePerFrame));
}

FlipAnimation* FlipAnimation::create(const std::string& path, float playTimePerFrame, bool loop)
{
    auto* pAnimation = new FlipAnimation();
    return engine::finishCreate(pAnimation, pAnimation->init(path, playTimePerFrame, loop));
}

int FlipAnimation::getGUIType() const
{
    return kGUI_FlipAnimation;
}

bool FlipAnimation::init()
{
    return init("", kDefaultPlayTimePerFrame, true);
}

bool FlipAnimation::init(const std::string& path)
{
    return init(path, kDefaultPlayTimePerFrame, true);
}

bool FlipAnimation::init(const std::string& path, float playTimePerFrame)
{
    return init(path, playTimePerFrame, true);
}

bool FlipAnimation::init(const std::string& path, float playTimePerFrame, bool loop)
{
    if (!Component::init()) {
        return false;
    }
    // This can run again on a live object, so the old step and frames go first, and an existing
    // base sprite is reset in place instead of a second one being added as a child.
    stop();
    releaseFrames();
    if (m_pBaseSprite) {
        m_pBaseSprite->init();
    } else {
        m_pBaseSprite = Sprite::create();
        if (!m_pBaseSprite) {
            return false;
        }
        addChild(m_pBaseSprite.get());
    }
    m_path = path;
    m_playTimePerFrame = playTimePerFrame;
    m_loop = loop;
    m_playListByName.clear();
    m_playListByIndex.clear();
    m_currentIndex = 0;
    m_intervalChanged = true;
    if (!m_path.empty()) {
        startLoading();
    }
    return true;
}

// A playing animation schedules its step again on entry, with the frame time held at that moment.
void FlipAnimation::onEnter()
{
    Component::onEnter();
    if (m_playing) {
        schedule([this](float) { stepFrame(); }, m_playTimePerFrame, kFrameStepKey);
    }
}

void FlipAnimation::onExit()
{
    Component::onExit();
}

// Play state, current index and play lists carry over to the new sheet. The sprite keeps its last
// picture until frames of the new sheet can be shown.
void FlipAnimation::setPlistBinaryFile(const std::string& path)
{
    if (path.empty() || path == m_path) {
        return;
    }
    releaseFrames();
    m_path = path;
    startLoading();
}

void FlipAnimation::play()
{
    m_currentIndex = 0;
    showCurrentFrame();
    // A step already scheduled at the right interval is kept, so calling play while playing goes
    // back to frame 0 without restarting the timer.
    if (!isScheduled(kFrameStepKey) || m_intervalChanged) {
        schedule([this](float) { stepFrame(); }, m_playTimePerFrame, kFrameStepKey);
        m_intervalChanged = false;
    }
    m_playing = true;
}

void FlipAnimation::stop()
{
    unschedule(kFrameStepKey);
    m_playing = false;
}

// The index is stored unchecked, and one outside the played frames leaves the picture as it is.
// With 5 frames, seek(9) shows nothing new; the next step goes to 0 when looping, otherwise to 4,
// and stops.
void FlipAnimation::seek(std::int32_t index)
{
    m_currentIndex = index;
    showCurrentFrame();
}

void FlipAnimation::setPlayTimePerFrame(float seconds)
{
    // Negative times are ignored, and so is a value equal to the current one, which spares the
    // next play a needless reschedule. Zero is accepted.
    if (seconds < 0.0f || std::fabs(seconds - m_playTimePerFrame) <= std::numeric_limits<float>::epsilon()) {
        return;
    }
    m_playTimePerFrame = seconds;
    m_intervalChanged = true;
}

void FlipAnimation::setPlayListFrameName(const std::vector<std::string>& names)
{
    if (names == m_playListByName) {
        return;
    }
    m_playListByName = names;
    // The two lists exclude each other here: names take precedence in rebuildPlayFrames, and
    // clearing the other list keeps a stale choice from coming back later.
    m_playListByIndex.clear();
    if (rebuildPlayFrames()) {
        seek(0);
    }
}

void FlipAnimation::setPlayListFrameIndex(const std::vector<unsigned int>& indices)
{
    if (indices == m_playListByIndex) {
        return;
    }
    m_playListByIndex = indices;
    m_playListByName.clear();
    if (rebuildPlayFrames()) {
        seek(0);
    }
}

// For "ui/coin.plist" and 3 this gives "coin_03.png", and for 100 "coin_100.png". The directory is
// cut off before the dot is searched, so a dot in a folder name does no harm.
std::string FlipAnimation::frameName(const std::string& sheetPath, unsigned int number)
{
    const std::size_t slash = sheetPath.find_last_of('/');
    std::string name = slash == std::string::npos ? sheetPath : sheetPath.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    // Just large enough for a 32-bit number: "_4294967295.png" has 15 characters, plus the
    // terminating zero.
    char suffix[16];
    std::snprintf(suffix, sizeof(suffix), "_%02u.png", number);
    return name + suffix;
}

void FlipAnimation::releaseFrames()
{
    m_playFrames.clear();
    m_sheetFrames.clear();
}

void FlipAnimation::startLoading()
{
    // The completion holds the animation, so that it outlives the request.
    const engine::RefPtr<FlipAnimation> pSelf(this);
    const std::string path = m_path;
    const bool requested = ResourceManager::load<SpriteSheetResource>(
        path, [pSelf, path](const std::shared_ptr<Resource>& pResource) {
            // The path may have changed while the request was under way; a sheet that arrives for
            // an earlier path is dropped.
            if (pResource && path == pSelf->m_path) {
                pSelf->onLoadSheet(pResource);
            }
        });
    if (!requested) {
        onLoadFailed();
    }
}

void FlipAnimation::onLoadSheet(const std::shared_ptr<Resource>& pResource)
{
    m_pSheet = std::dynamic_pointer_cast<SpriteSheetResource>(pResource);
    if (!m_pSheet) {
        onLoadFailed();
        return;
    }
    const engine::RefPtr<FlipAnimation> pSelf(this);
    // The completion keeps its own reference to the sheet, both to hold it alive during the
    // texture load and to notice when another sheet has taken its place.
    std::shared_ptr<SpriteSheetResource> pSheet = m_pSheet;
    const bool requested = m_pSheet->loadTexture([pSelf, pSheet](const std::shared_ptr<Resource>& pTexture) {
        if (pTexture && pSheet == pSelf->m_pSheet) {
            pSelf->onLoadTexture(pTexture);
        }
    });
    if (!requested) {
        onLoadFailed();
    }
}

void FlipAnimation::onLoadTexture(const std::shared_ptr<Resource>& /*pResource*/)
{
    if (!m_pSheet->isTextureApplied()) {
        onLoadFailed();
        return;
    }
    buildSheetFrames();
}

void FlipAnimation::onLoadFailed()
{
    log::push(log::Gui, log::Error, "[ flip animation ] on load failed. %s", m_path.c_str());
    releaseFrames();
}

void FlipAnimation::buildSheetFrames()
{
    m_sheetFrames.clear();
    const auto count = static_cast<unsigned int>(m_pSheet->getFrameCount());
    // File numbers start at 1 but list positions at 0, so play list index 0 means "_01". Missing
    // numbers are skipped and close the gap: with only "_01" and "_03" found, index 1 is "_03".
    for (unsigned int number = 1; number <= count; ++number) {
        if (engine::SpriteFrame* pFrame = m_pSheet->getSpriteFrame(frameName(m_path, number))) {
            m_sheetFrames.emplace_back(pFrame);
        }
    }
    // The size comes from the first sheet frame, whatever the play list selects, so changing the
    // list does not resize the component.
    setContentSize(m_sheetFrames.empty() ? engine::Size() : m_sheetFrames.front()->getOriginalSize());
    rebuildPlayFrames();
    showCurrentFrame();
}

// Names win over indices, and with both lists empty the whole sheet plays. Entries that cannot be
// found are logged and left out, which shortens the result. The current index is not touched;
// callers decide whether to seek.
bool FlipAnimation::rebuildPlayFrames()
{
    if (!m_pSheet) {
        return false;
    }
    FrameList frames;
    if (!m_playListByName.empty()) {
        for (const std::string& name : m_playListByName) {
            if (engine::SpriteFrame* pFrame = m_pSheet->getSpriteFrame(name)) {
                frames.emplace_back(pFrame);
            } else {
                log::push(log::Gui, log::Error,
                          "[ flip animation ][ ERROR ] not exist sprite frame. spriteSheet:%s frameName:%s",
                          m_path.c_str(), name.c_str());
            }
        }
    } else if (!m_playListByIndex.empty()) {
        for (unsigned int index : m_playListByIndex) {
            if (index < m_sheetFrames.size()) {
                frames.push_back(m_sheetFrames[index]);
            } else {
                log::push(log::Gui, log::Error,
                          "[ flip animation ][ ERROR ] not exist sprite frame. spriteSheet:%s index:%u",
                          m_path.c_str(), index);
            }
        }
    } else {
        frames = m_sheetFrames;
    }
    if (frames == m_playFrames) {
        return false;
    }
    m_playFrames = std::move(frames);
    return true;
}

void FlipAnimation::showCurrentFrame()
{
    if (m_currentIndex < 0 || static_cast<std::size_t>(m_currentIndex) >= m_playFrames.size()) {
        return;
    }
    m_pBaseSprite->setSpriteFrame(m_playFrames[static_cast<std::size_t>(m_currentIndex)].get());
    m_pBaseSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
}

void FlipAnimation::stepFrame()
{
    if (m_playFrames.empty()) {
        return;
    }
    // The end is handled one step after the last frame appears, so that frame gets its full time.
    // With 3 frames and no loop, steps one and two show indices 1 and 2, and the third stops on 2.
    const auto last = static_cast<std::int32_t>(m_playFrames.size()) - 1;
    if (m_currentIndex < last) {
        ++m_currentIndex;
    } else if (m_loop) {
        m_currentIndex = 0;
    } else {
        m_currentIndex = last;
        stop();
    }
    showCurrentFrame();
}

} // namespace jqv::gui
