/*
 * Builds the loading screen from a layout file, a tips window and one symbol, which is either a
 * Flash animation or the player's own avatar. init runs the steps in order: load the layout, find
 * its parts, add the tips, fit the nodes to the screen, then set up title and symbol. The title
 * depends on the scales set just before it. An animation arrives later through onLoadSymbol, while
 * the avatar is added at once; both enter through fadeIn.
 */
#include "scene/ReleaseScene/LoadingWindow.h"

#include "base/logging/Log.h"
#include "character/OwnManager.h"
#include "field_avatar/Avatar.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "flash/table/MotionTbl.h"
#include "gui/Component.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "resource/ResourceManager.h"
#include "scene/port/LoadingTipsPort.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr int kTipsWindowZ = 2;
constexpr float kAvatarScale = 1.4f;
constexpr float kFadeInSeconds = 0.4f;
constexpr const char* kRunMotionType = "B_STANDBY_RUN";

} // namespace

LoadingWindow* LoadingWindow::create(const std::string& questName, const std::string& tip, int symbolType,
                                     const std::string& symbolPath)
{
    auto* pWindow = new LoadingWindow();
    return engine::finishCreate(pWindow, pWindow->init(questName, tip, symbolType, symbolPath));
}

LoadingWindow::~LoadingWindow()
{
    // The player may be held elsewhere and outlive the window, and its repeat callback names this
    // window, so it is cleared here.
    if (m_pSymbolPlayer) {
        m_pSymbolPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

std::string LoadingWindow::getSymbolPath(int symbolType)
{
    switch (symbolType) {
    case kSymbol_Npc2:
        return "motion/npc/npc_011/npc_011_001_002_f.qxan";
    case kSymbol_Npc4:
        return "motion/npc/npc_011/npc_011_001_004_f.qxan";
    case kSymbol_Npc6:
        return "motion/npc/npc_011/npc_011_001_006_f.qxan";
    case kSymbol_Npc8:
        return "motion/npc/npc_011/npc_011_001_008_f.qxan";
    default:
        return {};
    }
}

// A missing layout, required part or tips window fails the whole window, whereas a symbol that
// cannot be made only leaves its group empty.
bool LoadingWindow::init(const std::string& questName, const std::string& tip, int symbolType,
                         const std::string& symbolPath)
{
    if (!engine::Node::init()) {
        return false;
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pLayout) {
        log::push(log::Scene, log::Error, "Failed to load [loading window] file. %s", kLayoutPath);
        return false;
    }
    addChild(m_pLayout);
    if (!takeParts()) {
        return false;
    }
    m_pTipsWindow = FeaturePorts::get<LoadingTipsPort>().createTipsWindow(tip);
    if (!m_pTipsWindow) {
        return false;
    }
    addChild(m_pTipsWindow, kTipsWindowZ);
    // Cover and fit generally give the two nodes different scales; setupTitle reads both, so this
    // has to come before it.
    gui::AdjustNodeSize(m_pBackground, gui::kAdjustNodeSizeAspectCover);
    gui::AdjustNodeSize(m_pNodeBase, gui::kAdjustNodeSizeAspectFit);
    setupTitle(questName);
    setupSymbol(symbolType, symbolPath);
    return true;
}

bool LoadingWindow::takeParts()
{
    m_pTitleLabel = m_pLayout->findChildComponentByName<gui::Label>("labelQuestTitle");
    m_pSymbolGroup = m_pLayout->findChildComponentByName<gui::Group>("groupSymbolBase");
    m_pBackground = m_pLayout->findChildComponentByName<gui::Image>("imageBackground");
    m_pNodeBase = m_pLayout->findChildComponentByName<gui::Group>("groupNodeBase");
    m_pTitleBackground = m_pLayout->findChildComponentByName<gui::Image>("imageQuestTitleBackground");
    // The title background is left out of the check: a layout may lack it, and each use tests it
    // for null.
    return m_pTitleLabel && m_pSymbolGroup && m_pBackground && m_pNodeBase;
}

void LoadingWindow::setupTitle(const std::string& questName)
{
    m_pTitleLabel->setText(questName);
    const bool shown = !questName.empty();
    m_pTitleLabel->setVisible(shown);
    if (m_pTitleBackground) {
        m_pTitleBackground->setVisible(shown);
    }
    // An empty name needs no sizing, and a zero base scale would divide by zero below.
    if (!shown || m_pNodeBase->getScaleX() == 0.0f) {
        return;
    }
    // Converts the background's scale into the node base's space. With the base at 0.5 and the
    // background at 0.75 the ratio is 1.5, and 1.5 inside the base shows as 0.75.
    const float ratio = (1.0f / m_pNodeBase->getScaleX()) * m_pBackground->getScaleX();
    if (m_pTitleBackground) {
        m_pTitleBackground->setScaleX(ratio);
    }
    const float labelWidth = m_pTitleLabel->getContentSize().width;
    const engine::Node* pParent = m_pTitleLabel->getParent();
    if (labelWidth > 0.0f && pParent) {
        // The label shrinks to fit but never grows. With a parent 400 wide and a ratio of 1.5
        // there is room for 600: a label of 800 is scaled to 0.75, one of 500 stays at 1.
        m_pTitleLabel->setScale(std::min(1.0f, pParent->getContentSize().width * ratio / labelWidth));
    }
}

void LoadingWindow::setupSymbol(int symbolType, const std::string& symbolPath)
{
    // A given path wins over the symbol type, even for the avatar type. Without one, an unknown
    // type shows no symbol.
    const std::string path = symbolPath.empty() ? getSymbolPath(symbolType) : symbolPath;
    if (path.empty()) {
        if (symbolType == kSymbol_Avatar) {
            setupAvatar();
        }
        return;
    }
    // The callback's reference keeps the window alive until the load answers, even if the screen
    // has been taken down meanwhile.
    const engine::RefPtr<LoadingWindow> pSelf(this);
    ResourceManager::load<FlashResource>(
        path, [pSelf](const std::shared_ptr<Resource>& pResource) { pSelf->onLoadSymbol(pResource); });
}

void LoadingWindow::setupAvatar()
{
    // Dressed at once: the loader thread is busy fetching the destination's files, and parts asked
    // of it would arrive only when the loading is over.
    Avatar* pAvatar = Avatar::create(false);
    if (!pAvatar) {
        return;
    }
    // The shape is copied before the motion lookup, which uses the shape's motion object ID to
    // choose the file.
    if (const OwnManager* pOwn = OwnManager::getInstance()) {
        pAvatar->getShapeInfo() = pOwn->getShapeInfo();
    }
    pAvatar->setScale(kAvatarScale);
    m_pSymbolGroup->addChild(pAvatar);
    if (MotionTbl::isInitialied()) {
        const MotionTbl* pTable = MotionTbl::getInstance();
        // The avatar takes the motion's name and finds its file itself.
        const std::string motion = pTable->getFileName(pAvatar->getShapeInfo().getMotionObject().getID(),
                                                       pTable->typeStringToIndex(kRunMotionType), false);
        // Without a motion name the avatar is still shown, just without this motion.
        if (!motion.empty()) {
            pAvatar->playMotion(motion);
        }
    }
    // Applied once the owner's shape is in place, since that shape decides what is dressed.
    pAvatar->applyAvatar();
    fadeIn(pAvatar);
}

void LoadingWindow::onLoadSymbol(const std::shared_ptr<Resource>& pResource)
{
    // A failed load or a resource of another type gives a null cast, and the group is left as it
    // is.
    const auto pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        return;
    }
    // Held by reference so that the destructor can still reach the player to clear its callback.
    m_pSymbolPlayer = pPlayer;
    m_pSymbolGroup->addChild(pPlayer);
    pPlayer->play(0.0f);
    pPlayer->setFlipX(true);
    // The anchor is the middle of the bottom edge, so the figure stands on the group's origin.
    pPlayer->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    pPlayer->setRepeatCallback(this,
                               static_cast<FlashPlayer::RepeatFunction>(&LoadingWindow::onRepeatSymbol));
    fadeIn(pPlayer);
}

void LoadingWindow::onRepeatSymbol(engine::Ref* pRef)
{
    auto* pPlayer = dynamic_cast<FlashPlayer*>(pRef);
    if (!pPlayer) {
        return;
    }
    const float loopTime = pPlayer->getLoopTime();
    // A loop time of 1.5 resumes there; zero or a negative time restarts from 0.
    pPlayer->seek(loopTime > 0.0f ? loopTime : 0.0f);
}

void LoadingWindow::fadeIn(engine::Node* pNode)
{
    // Hidden until the sequence starts, so the node does not flash at full opacity for a frame;
    // Show must come first or the fade would run unseen.
    pNode->setVisible(false);
    pNode->runAction(
        engine::Sequence::create({engine::Show::create(), engine::FadeIn::create(kFadeInSeconds)}));
}

} // namespace jqv
