/*
 * Carries the title background and the build tag from one entrance scene to the next, so they
 * outlive the scene that made them. Initialisation builds a centred, scaled root node first, takes
 * both pieces from the previous scene if that is an entrance scene, and creates only what is still
 * missing. Apart from that, the code loads and unloads the packaged micro-bins, answers the back
 * key, and forwards window events to derived scenes while they watch.
 */
#include "entrance/ReleaseScene_Entrance.h"

#include "gui/Gui.h"
#include "hud/ExitMessageDialog.h"
#include "resource/FileInfo.h"
#include "resource/FileList.h"
#include "resource/FileSystem.h"
#include "resource/MicroBin.h"
#include "resource/ResourceManager.h"
#include "resource/StorageType.h"

#include "engine/loop/Director.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace jqv {

namespace {

constexpr const char* kPackageFileList = "filelist.txt";

// The micro-bin packs the package's file list names, in list order; false when the list cannot be
// read.
bool readPackList(std::vector<std::string>& packs)
{
    std::vector<unsigned char> bytes;
    if (!FileSystem::ReadFileFromPackage(kPackageFileList, bytes)) {
        return false;
    }
    std::list<resource::internal::FileInfo> entries;
    resource::internal::ParseFileList(bytes, entries);
    for (const resource::internal::FileInfo& entry : entries) {
        if (FileSystem::FileExtention(entry.path) == MicroBin::FileExtension) {
            packs.push_back(entry.path);
        }
    }
    return true;
}

} // namespace

void ReleaseScene_Entrance::preloadEntranceSceneResource()
{
    std::vector<std::string> packs;
    // The list is read before anything is dropped: when it cannot be read, the loaded resources
    // stay as they are.
    if (!readPackList(packs)) {
        return;
    }
    ResourceManager::unloadAllResources();
    for (const std::string& pack : packs) {
        ResourceManager::loadBlockWaitMicroBin(StorageType::Package, pack);
    }
}

void ReleaseScene_Entrance::unloadEntranceSceneResource()
{
    std::vector<std::string> packs;
    // The result can be ignored, since a failed read leaves the vector empty and the loop idle.
    readPackList(packs);
    for (const std::string& pack : packs) {
        ResourceManager::unloadMicroBin(pack);
    }
}

void ReleaseScene_Entrance::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    Scene::onInitializeEnd(pPrevious);
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    m_pRootNode = engine::Node::create();
    addChild(m_pRootNode.get());
    m_pRootNode->setPosition(visible.width / 2, visible.height / 2);
    // The larger ratio covers the visible area and lets the other direction overflow: 1080 by 2400
    // gives max(1.5, 1.875) = 1.875, so the design is 1350 wide and 135 falls outside at each
    // side.
    m_pRootNode->setScale(std::max(visible.width / kDesignWidth, visible.height / kDesignHeight));

    // The root node must exist by now, as it becomes the background's parent. A null or unrelated
    // previous scene fails the cast, and both pieces are then created below.
    if (const auto* pEntrance = dynamic_cast<const ReleaseScene_Entrance*>(pPrevious.get())) {
        takeOver(*pEntrance);
    }
    if (!m_pBackground) {
        m_pBackground = TitlePlayer::create();
        if (m_pBackground) {
            m_pRootNode->addChild(m_pBackground.get());
        }
    }
    if (!m_pBuildTag) {
        m_pBuildTag = TitleBuildTag::create();
        if (m_pBuildTag) {
            const engine::Size window = director.getWinSize();
            gui::AdjustNodeSize(m_pBuildTag.get(), gui::kAdjustNodeSizeAspectFit);
            m_pBuildTag->setPosition(window.width / 2, window.height / 2);
            addChild(m_pBuildTag.get());
        }
    }
}

void ReleaseScene_Entrance::takeOver(const ReleaseScene_Entrance& previous)
{
    // Moved without clean-up, so their running actions carry on under the new scene.
    if (TitlePlayer* pBackground = previous.getBackGround()) {
        pBackground->checkSceneWarpTime();
        // The reference is taken before the node leaves its old parent, so the move cannot free
        // it.
        m_pBackground = pBackground;
        pBackground->removeFromParent(false);
        m_pRootNode->addChild(pBackground);
        pBackground->continuePlay();
    }
    if (TitleBuildTag* pTag = previous.getBuildTagLabel()) {
        m_pBuildTag = pTag;
        pTag->removeFromParent(false);
        addChild(pTag);
    }
}

FlashPlayer* ReleaseScene_Entrance::getFlashPlayer(int slot) const
{
    return slot >= 0 && slot < kFlashPlayerSlotCount ? m_flashPlayers[slot].get() : nullptr;
}

bool ReleaseScene_Entrance::offerExitOnBack(KeypadEventDispatcher::EventInfo* pInfo, bool allowed)
{
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return false;
    }
    if (isActive() && allowed) {
        ExitMessageDialog::show();
    }
    return true;
}

void ReleaseScene_Entrance::setFlashPlayer(int slot, FlashPlayer* pPlayer)
{
    if (slot >= 0 && slot < kFlashPlayerSlotCount) {
        // The slot lets go of its former player here; passing null empties it.
        m_flashPlayers[slot] = pPlayer;
    }
}

void ReleaseScene_Entrance::watchWindows()
{
    // The listeners are keyed by this scene and capture a plain pointer to it, so
    // stopWatchingWindows() must run before the scene is destroyed.
    gui::WindowManager::WindowEventDispatcher& windows = gui::WindowManager::Event;
    windows[gui::WindowManager::kEventType_WindowCreated].addEventListener(
        this, [this](const WindowEventArgs& pArgs) { onCreateWindowNotify(pArgs); });
    windows[gui::WindowManager::kEventType_WindowClosed].addEventListener(
        this, [this](const WindowEventArgs& pArgs) { onCloseWindowNotify(pArgs); });
}

void ReleaseScene_Entrance::stopWatchingWindows()
{
    gui::WindowManager::WindowEventDispatcher& windows = gui::WindowManager::Event;
    windows[gui::WindowManager::kEventType_WindowCreated].removeEventListener(this);
    windows[gui::WindowManager::kEventType_WindowClosed].removeEventListener(this);
}

} // namespace jqv
