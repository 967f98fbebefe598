/*
 * Puts the hired mercenary's figures into the activity frame and runs the pop-up from opening to
 * closing. init() builds frame and content, sizes them, hooks up the buttons and starts the
 * opening animation. Buttons and the back key lead to close(), which plays the closing animation
 * and then callbackCloseWindow(); that tells the target, drops the button handlers and has the
 * window manager close the window. m_closing and m_pTarget make sure a second tap does not run
 * this twice.
 */
#include "hud/activity/MercenaryActivityWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/base/WeakRef.h"
#include "protocol/login_social_field/t_GmClMercenaryActivityInfo.h"

#include <string>

namespace jqv {

namespace {

// One source for adding and removing, so both name the same action.
gui::Component::EventAction buttonClick()
{
    return static_cast<gui::Component::EventAction>(&MercenaryActivityWindow::callbackButtonClick);
}

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner(MercenaryActivityWindow::kActionName);
}

} // namespace

MercenaryActivityWindow* MercenaryActivityWindow::create(const GmClProto::t_GmClMercenaryActivityInfo& info,
                                                         engine::Ref* pTarget, Callback callback,
                                                         const engine::Size& fitSize)
{
    auto* pWindow = new MercenaryActivityWindow();
    return engine::finishCreate(pWindow, pWindow->init(info, pTarget, callback, fitSize));
}

bool MercenaryActivityWindow::init(const GmClProto::t_GmClMercenaryActivityInfo& info, engine::Ref* pTarget,
                                   Callback callback, const engine::Size& fitSize)
{
    // The frame comes first: initContent() attaches to its root and show area.
    if (!ActivityWindow::init() || !initContent(info)) {
        return false;
    }
    addTitleImage();
    gui::Component* pAssist = m_pContent->findChildComponentByName<gui::Group>("GP_Assist");
    // The height follows the content: head 60, tail 40 and content 200 would give 300, at the
    // root's full width. initContent() has already checked that pAssist exists.
    const engine::Size size(getRoot()->getContentSize().width, getHead()->getContentSize().height +
                                                                   getTail()->getContentSize().height +
                                                                   pAssist->getContentSize().height);
    getWindowAreaButton()->setContentSize(size);
    getBackgroundImage()->setContentSize(size);
    getBackgroundButton()->addEventHandler(this, buttonClick(), gui::kEvent_TouchUpInside, nullptr);
    getCloseButton()->addEventHandler(this, buttonClick(), gui::kEvent_TouchUpInside, nullptr);
    // 0 by 0 means no fitting; one side other than 0 is enough to scale.
    if (fitSize.width != 0.0f || fitSize.height != 0.0f) {
        getRoot()->setScale(
            gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, getRoot()->getContentSize(), fitSize));
    }
    // Stored only after the steps that can fail, so a window that was not built does not call the
    // target; MercenaryActivity::show() does so instead.
    m_pTarget = cc_make_shared(pTarget);
    m_callback = callback;
    appear();
    return true;
}

bool MercenaryActivityWindow::initContent(const GmClProto::t_GmClMercenaryActivityInfo& info)
{
    m_pContent = gui::WindowFactory::getInstance()->createWindowFromFile(kContentLayoutFile);
    if (!m_pContent) {
        log::push(log::Activity, log::Error, "Failed to load [login Assait Information window] file. %s",
                  kContentLayoutFile);
        return false;
    }
    auto* pAssist = m_pContent->findChildComponentByName<gui::Group>("GP_Assist");
    auto* pMoney = m_pContent->findChildComponentByName<gui::LabelTTF>("Label_Poro");
    auto* pMoneyNumber = m_pContent->findChildComponentByName<gui::BMFontLabelNumber>("BMLabel_IconPoro");
    auto* pCount = m_pContent->findChildComponentByName<gui::BMFontLabelNumber>("BMLabel_Count");
    auto* pCountGroup = m_pContent->findChildComponentByName<gui::Group>("Group_Count");
    if (!pAssist || !pMoney || !pMoneyNumber || !pCount || !pCountGroup) {
        return false;
    }
    // Nothing is attached until the parts are found, so a failed init leaves no half-filled frame.
    addChildComponent(getRoot());
    getShowArea()->addChildComponent(m_pContent.get());
    const json11::Json& unit = LocalizeText::get(kTextTable, kUnitKey);
    pMoney->setText(std::to_string(info.iMoney) + unit.string_value());
    pMoneyNumber->setNumber(info.iMoney, true);
    pMoneyNumber->setVisible(true);
    pCount->setNumber(info.iHiredCount, true);
    pCount->setVisible(true);
    // Comes last, when the count has its final number and visibility.
    pCountGroup->setupAlign();
    return true;
}

void MercenaryActivityWindow::addTitleImage()
{
    Sprite* pSprite = Sprite::create(
        kTitleImage, this, static_cast<Sprite::LoadCallback>(&MercenaryActivityWindow::onImageLoadComplete));
    // A missing sprite only costs the title; the window still opens.
    if (pSprite) {
        getHead()->addChildComponent(gui::Image::create(pSprite));
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): Sprite::LoadCallback fixes the signature
void MercenaryActivityWindow::onImageLoadComplete(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    // The load can finish without a resource or after the sprite has left its parent; there is
    // nothing to place then.
    if (!pSprite || !pResource || !pSprite->getParent()) {
        return;
    }
    pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pSprite->setPosition(0.0f, 0.0f);
}

void MercenaryActivityWindow::appear()
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenDuration, nullptr) : nullptr;
    // Checked before the root is hidden: without an action nothing here would bring it back from
    // opacity 0 and scale 0.
    if (!pAction) {
        return;
    }
    gui::Component* pRoot = getRoot();
    pRoot->setOpacity(0);
    pRoot->setVisible(false);
    pRoot->setScale(0.0f);
    pRoot->runAction(pAction);
}

void MercenaryActivityWindow::close()
{
    if (m_closing) {
        return;
    }
    m_closing = true;
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    if (!pEnd) {
        callbackCloseWindow();
        return;
    }
    // The weak callback does nothing once the window is gone, should it go before the animation
    // ends.
    engine::FiniteTimeAction* pAction = gui::ActionFactory::addEndCallback(
        pEnd,
        engine::Call::create(engine::weakCallback(this, &MercenaryActivityWindow::callbackCloseWindow)));
    // An opening animation still running would work against the closing one on the same root.
    getRoot()->stopAllActions();
    getRoot()->runAction(pAction);
    // Steps the action at once instead of waiting for the next frame.
    pAction->step(0.0f);
}

void MercenaryActivityWindow::callbackCloseWindow()
{
    if (m_pTarget) {
        // Empties the member before the call, so coming back here cannot notify twice, and keeps
        // the target alive while its callback runs.
        const std::shared_ptr<engine::Ref> pTarget = std::move(m_pTarget);
        m_pTarget = nullptr;
        (pTarget.get()->*m_callback)(nullptr);
    }
    getBackgroundButton()->removeEventHandler(this, buttonClick(), gui::kEvent_TouchUpInside);
    getCloseButton()->removeEventHandler(this, buttonClick(), gui::kEvent_TouchUpInside);
    gui::WindowManager::executeCloseWindow<MercenaryActivityWindow>();
}

void MercenaryActivityWindow::callbackButtonClick(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close();
}

void MercenaryActivityWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Handlers hear of the back key before the window starts closing, and the key is not passed on
    // to the base.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        close();
        return;
    }
    ActivityWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
