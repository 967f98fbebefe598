/*
 * Runs a reward pop-up that is opened and closed by animations and reused between openings.
 * SixthSenseRewardDetail::createOrOpen refills an existing window or asks the window manager for a
 * new one, whose init loads the layout, finds its parts, fills them and opens it. A tap on the
 * background or the back key starts the closing animation, and its last step sends the window to
 * the back.
 */
#include "sixth_sense/ui/layout/SixthSenseRewardDetail.h"

#include "engine/base/WeakRef.h"
#include "sixth_sense/ui/layout/SixthSenseRewardIcon.h"

#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Group.h"
#include "gui/IEventActionSpawner.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"

namespace jqv::sixth_sense {
namespace {

constexpr std::uint32_t kOpaqueAttribute = 0x1;

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner(SixthSenseRewardDetail::kActionName);
}

engine::Rect targetRect()
{
    const DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance();
    // Without a HUD the window takes the whole design area.
    return pHud ? pHud->getTargetRect()
                : engine::Rect(0.0f, 0.0f, MenuContentWindow::kDesignWidth, MenuContentWindow::kDesignHeight);
}

} // namespace

SixthSenseRewardDetail::~SixthSenseRewardDetail() = default;

void SixthSenseRewardDetail::createOrOpen(const SixthSenseRewardDetailInfo& info)
{
    // A closed window is only at the back of the stack, so the search still finds it. It is filled
    // before it is opened and raised.
    if (const std::shared_ptr<SixthSenseRewardDetail> pOpen =
            gui::WindowManager::searchWindow<SixthSenseRewardDetail>()) {
        pOpen->updateInfo(info);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<SixthSenseRewardDetail>(nullptr, info);
}

SixthSenseRewardDetail* SixthSenseRewardDetail::create(const SixthSenseRewardDetailInfo& info)
{
    auto* pWindow = new SixthSenseRewardDetail();
    return engine::finishCreate(pWindow, pWindow->init(info));
}

bool SixthSenseRewardDetail::init(const SixthSenseRewardDetailInfo& info)
{
    if (!MenuContentWindow::init(targetRect())) {
        return false;
    }
    // Clears one bit and keeps the others: 0x5 becomes 0x4, and 0x4 stays 0x4.
    setAttributes(getAttributes() & ~kOpaqueAttribute);
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile));
    if (!m_pRoot) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    if (!initComponent()) {
        return false;
    }
    // Must follow initComponent, since filling and opening use the parts found there.
    updateInfo(info);
    openUI();
    return true;
}

bool SixthSenseRewardDetail::initComponent()
{
    // The names must match those in the layout file; one missing part makes init fail.
    m_pBtnBG = m_pRoot->findChildComponentByName<gui::Button>("Background");
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pGroupIconBase = m_pRoot->findChildComponentByName<gui::Group>("groupIconBase");
    m_pLabelName = m_pRoot->findChildComponentByName<gui::LabelTTF>("labelName");
    return m_pBtnBG && m_pGroupBase && m_pGroupIconBase && m_pLabelName;
}

void SixthSenseRewardDetail::updateInfo(const SixthSenseRewardDetailInfo& info)
{
    m_id = info.id;
    // The icon is made once and then updated. If making it fails, the name is still set and the
    // next call tries again.
    if (m_pRewardIcon) {
        m_pRewardIcon->updateInfo({info.id});
    } else if (SixthSenseRewardIcon* pIcon = SixthSenseRewardIcon::create({info.id})) {
        m_pRewardIcon = cc_make_shared(pIcon);
        m_pRewardIcon->setTouchEnabled(false);
        m_pGroupIconBase->addChildComponent(pIcon);
    }
    m_pLabelName->setText(info.name);
}

void SixthSenseRewardDetail::openUI()
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenDuration, nullptr) : nullptr;
    // Checked before anything is changed, so without an animation the window stays as it was.
    if (!pAction) {
        return;
    }
    setVisible(true);
    // Also cancels a closing animation still under way; its last step would otherwise send the
    // reopened window to the back.
    m_pGroupBase->stopAllActions();
    m_pGroupBase->setVisible(false);
    m_pGroupBase->setOpacity(0);
    m_pGroupBase->setScale(0.0f);
    m_pGroupBase->runAction(pAction);
    // A step of zero time applies the action at once instead of waiting for the next frame.
    pAction->step(0.0f);
}

void SixthSenseRewardDetail::closeUI()
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    if (!pEnd) {
        return;
    }
    // The window goes to the back only after the end animation has finished. The weak callback
    // does not keep the window alive.
    engine::FiniteTimeAction* pAction = engine::Sequence::create(
        {pEnd, engine::Call::create(engine::weakCallback(this, &SixthSenseRewardDetail::onPopUpClose))});
    // Stops an opening animation, or an earlier closing one, so that two do not run on the group
    // together.
    m_pGroupBase->stopAllActions();
    m_pGroupBase->runAction(pAction);
    pAction->step(0.0f);
}

void SixthSenseRewardDetail::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(SixthSenseRewardDetail::onTapBG, m_pBtnBG, gui::kEvent_TouchUpInside);
}

void SixthSenseRewardDetail::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(SixthSenseRewardDetail::onTapBG, m_pBtnBG, gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void SixthSenseRewardDetail::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key tells listeners first, then closes like a background tap and skips the base
    // handling. Other keys, and a null event, go to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onTapBG(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void SixthSenseRewardDetail::onTapBG(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void SixthSenseRewardDetail::onPopUpClose()
{
    // The window is moved, not destroyed, which lets createOrOpen find it again.
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

} // namespace jqv::sixth_sense
