/*
 * Asks the server for the gachas, shows a cell for each one it can build and opens a detail window
 * for the one touched. init sends the request, and the answer reaches receiveGachaList through a
 * listener that exists only between onEnter and onExit. Each answer rebuilds the cells and
 * restarts the animation, first the title and then the cells one after another. The list is
 * hidden, not closed, while a detail window is open, and that window's close callback shows it
 * again. Leaving the list also closes windows that were opened from it.
 */
#include "gacha/gui/GachaListWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/gui/GachaDetailWindow.h"
#include "gacha/gui/GachaInfoView.h"
#include "gacha/gui/GachaInfomationWebPageWindow.h"
#include "gacha/gui/boxgacha/BoxGachaDetailWindow.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/port/EquipmentViewPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/GachaList_Response.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

#include <cstdio>

namespace jqv {
namespace {

// Shared by onEnter and onExit, which have to name the same event for the listener to be removed
// again.
constexpr ReceiveEventType kGachaListEvent = ReceiveEventType::C_GMCL_GACHA_LIST_REQ_Response;

std::string floatText(float value)
{
    // Action arguments travel as text. %f writes six decimals, so 0.25 becomes "0.250000", and
    // snprintf cuts anything longer than 31 characters.
    char text[32];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
    return text;
}

} // namespace

GachaListWindow* GachaListWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new GachaListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

GachaListWindow::~GachaListWindow() = default;

bool GachaListWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                 gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pLayout == nullptr) {
        log::push(log::Gacha, log::Error, "Failed to load [gacha list window] file. %s", kLayoutFile);
        return false;
    }
    m_pButtonBack = m_pLayout->findChildComponentByName<gui::Button>("buttonBack");
    m_pScrollArea = m_pLayout->findChildComponentByName<gui::ScrollArea>("scrollAreaGachaList");
    m_pNodeBase = m_pLayout->findChildComponentByName<gui::Group>("groupNodeBase");
    m_pTitle = m_pLayout->findChildComponentByName<gui::Image>("imageTitle");
    if (!m_pButtonBack || !m_pScrollArea || !m_pNodeBase || !m_pTitle) {
        log::push(log::Gacha, log::Error, "Failed to getChildComponent [gacha list window]");
        return false;
    }
    // The title stays unseen until an answer arrives and startAnimation brings it in.
    m_pTitle->setOpacity(0);
    addChildComponent(m_pLayout);
    JQV_GUI_ADD_EVENT_HANDLERS(GachaListWindow::onSelectButtonBack, m_pButtonBack, gui::kEvent_TouchUpInside);
    scheduleUpdate();
    // Sent last, so an init that fails on the layout or its parts asks the server for nothing.
    requestGachaList();
    return true;
}

void GachaListWindow::requestGachaList()
{
    // Without a connection object no request goes out and the list simply stays empty.
    if (auto* pGmCl = NetworkManager::getGmCl()) {
        pGmCl->C_GMCL_GACHA_LIST_REQ();
    }
}

void GachaListWindow::receiveGachaList(const GachaList_Response& answer)
{
    // Stored first, because the loop below takes both the order of the ids and the entries from
    // m_gachaList.
    m_gachaList.setList(answer.arrGachaList);
    m_pScrollArea->removeAllChildComponents();
    clearInfoView();
    for (const std::int32_t gachaID : m_gachaList.getSortedGachaIDArray()) {
        const std::shared_ptr<GachaInfoOne> pGacha = m_gachaList.getInfoByGachaID(gachaID);
        if (!pGacha) {
            continue;
        }
        // create adds the cell's layout to the scroll area itself, so the view is only kept here
        // for its handlers and animation. A gacha whose cell cannot be built is left out and the
        // rest still appear.
        GachaInfoView* pView = GachaInfoView::create(m_pScrollArea, pGacha.get());
        if (pView == nullptr) {
            continue;
        }
        m_infoViews.emplace_back(pView);
        // The button carries the id and not the entry, so a touch is looked up in the list as it
        // stands at that moment.
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GachaListWindow::onSelectGacha, pView->getTouchButton(),
                                        gui::kEvent_TouchUpInside, CCCapsule<int>::create(gachaID));
    }
    startAnimation();
}

void GachaListWindow::onSelectGacha(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // Missing arguments, missing data and data of another type all give null here, and the touch
    // is ignored.
    auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<int>*>(pArgs->pData) : nullptr;
    if (pCapsule == nullptr) {
        return;
    }
    if (const std::shared_ptr<GachaInfoOne> pGacha = m_gachaList.getInfoByGachaID(pCapsule->getValue())) {
        openGachaDetailWindow(pGacha);
    }
}

void GachaListWindow::openGachaDetailWindow(const std::shared_ptr<GachaInfoOne>& pGacha)
{
    if (!pGacha) {
        return;
    }
    // Both kinds of detail window get this callback and have to call it on closing, since nothing
    // else here makes the node base visible again.
    const auto onClose = engine::weakCallback(this, &GachaListWindow::onCloseGachaDetailWindow);
    if (pGacha->getIsBoxGacha()) {
        gui::WindowManager::createWindow<BoxGachaDetailWindow>(nullptr, getLayoutRect(), pGacha, onClose);
    } else {
        gui::WindowManager::createWindow<GachaDetailWindow>(nullptr, pGacha, onClose);
    }
    // Hiding keeps the cells and their handlers, so coming back needs no new request.
    m_pNodeBase->setVisible(false);
}

void GachaListWindow::onCloseGachaDetailWindow()
{
    m_pNodeBase->setVisible(true);
}

void GachaListWindow::startAnimation()
{
    // Set again here because a later answer replays the animation with the title already visible.
    m_pTitle->setOpacity(0);
    // The cells wait unseen while the title slides; startAnimationList brings them in afterwards.
    for (const engine::RefPtr<GachaInfoView>& pView : m_infoViews) {
        pView->getLayout()->setOpacity(0);
    }
    applyToTransformFromAnchorRecursive();
    startAnimationTitle();
}

void GachaListWindow::startAnimationTitle()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
    engine::FiniteTimeAction* pSlide =
        pSpawner ? pSpawner->createAction(kTitleSlideSeconds, nullptr) : nullptr;
    engine::FiniteTimeAction* pThen =
        engine::Call::create(engine::weakCallback(this, &GachaListWindow::startAnimationList));
    // The list animation hangs on the end of the title's. Without a slide the call runs alone, so
    // the cells are still started.
    m_pTitle->runAction(pSlide ? engine::Sequence::create({pSlide, pThen}) : pThen);
}

void GachaListWindow::startAnimationList()
{
    const gui::IActionSpawner* pStageIn = gui::ActionFactory::getActionSpawner("IconStageIn");
    const gui::IActionSpawner* pFall = gui::ActionFactory::getActionSpawner("FallOnFloor");
    const gui::IActionSpawner::Arguments fallArguments = {"-30.0f", "4.0f", "0.0f"};
    // Cells enter in the order of the sorted ids, each one step after the last: the third starts
    // at kFirstStageInSeconds plus twice kStageInStepSeconds.
    float delay = kFirstStageInSeconds;
    for (const engine::RefPtr<GachaInfoView>& pView : m_infoViews) {
        // The stage-in takes its delay as an argument, while the fall of the caption below gets a
        // separate Delay in front, longer by kFallDelaySeconds, so the caption drops after its
        // cell has begun to appear.
        const gui::IActionSpawner::Arguments stageArguments = {floatText(delay), "0.1f"};
        if (engine::FiniteTimeAction* pAction =
                pStageIn ? pStageIn->createAction(kStageInSeconds, &stageArguments) : nullptr) {
            pView->getLayout()->runAction(pAction);
        }
        if (engine::FiniteTimeAction* pAction =
                pFall ? pFall->createAction(kFallSeconds, &fallArguments) : nullptr) {
            pView->getTitle()->runAction(
                engine::Sequence::create({engine::Delay::create(delay + kFallDelaySeconds), pAction}));
        }
        delay += kStageInStepSeconds;
    }
}

gui::Component* GachaListWindow::getGcahaDetailwindow() const
{
    return m_pLayout ? m_pLayout->findChildComponentByTag(kDetailWindowTag) : nullptr;
}

void GachaListWindow::clearInfoView()
{
    // Undoes the registration made in receiveGachaList. The buttons are reached through the views,
    // so the vector is cleared only after the loop. With no views left it does nothing, which lets
    // close and onExit both call it.
    for (const engine::RefPtr<GachaInfoView>& pView : m_infoViews) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(GachaListWindow::onSelectGacha, pView->getTouchButton(),
                                      gui::kEvent_TouchUpInside);
    }
    m_infoViews.clear();
}

void GachaListWindow::close()
{
    clearInfoView();
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

void GachaListWindow::onSelectButtonBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close();
}

void GachaListWindow::onEnter()
{
    MenuContentWindow::onEnter();
    // Registered with this window as the key, the same key that onExit passes to remove it.
    rpc::listenForAnswer<GachaList_Response>(kGachaListEvent, this,
                                             engine::weakCallback(this, &GachaListWindow::receiveGachaList));
}

void GachaListWindow::onExit()
{
    MenuContentWindow::onExit();
    // From here on a late answer no longer reaches this window, so it cannot refill the list that
    // is emptied next.
    NetworkManager::event[kGachaListEvent].removeEventListener(this);
    clearInfoView();
    // The equipment, detail and web page windows lie outside this window's own layout, so they
    // have to be closed by name.
    FeaturePorts::get<EquipmentViewPort>().closeDetailWindow();
    gui::WindowManager::executeCloseWindow<GachaDetailWindow>();
    gui::WindowManager::executeCloseWindow<GachaInfomationWebPageWindow>();
}

} // namespace jqv
