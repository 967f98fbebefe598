/*
 * Asks the game server for the option names of an item, gathers the pages of the answer in a table
 * by kind and shows them as labels in a scroll area. A request number other than 0 marks a request
 * under way; while it stands, request refuses new ones and only answers with that number count.
 * The last page, the time bound and leaving the stack all finish in endRequest, which clears the
 * number, cancels the timer and opens the list. The names stay in the table, so asking again for
 * the same item needs no new request.
 */
#include "item_option/EquipmentPrefixList.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item_gui/ItemPopUp.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/CoreCandidates_Response.h"
#include "network/rpc/TypedAnswer.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

namespace jqv {
namespace {

// Together with the window as target, this key names the timer, so endRequest can cancel it alone.
constexpr const char* kBoundKey = "EquipmentPrefixList.answer";

} // namespace

// An open list is raised only when it accepts the request. While another request is under way it
// stays where it is and the call has no effect.
void EquipmentPrefixList::createOrOpen(const Parameter& param)
{
    if (const std::shared_ptr<EquipmentPrefixList> pOpen =
            gui::WindowManager::searchWindow<EquipmentPrefixList>()) {
        if (pOpen->request(param)) {
            gui::WindowManager::bringToFront(pOpen);
        }
        return;
    }
    gui::WindowManager::createWindow<EquipmentPrefixList>(nullptr, param);
}

EquipmentPrefixList* EquipmentPrefixList::create(const Parameter& param)
{
    auto* pWindow = new EquipmentPrefixList();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

// Both the listener and the timer call back into this object through a raw this, so neither may
// outlive it. The Director is tested first so that it is not needed when it is already gone.
EquipmentPrefixList::~EquipmentPrefixList()
{
    if (m_isListening) {
        NetworkManager::event[C_GMCL_GET_CORE_CANDIDATES_Response].removeEventListener(this);
    }
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

bool EquipmentPrefixList::init(const Parameter& param)
{
    if (!MenuContentWindow::init(item::popup::getTargetRect())) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pRoot) {
        m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("CloseButton");
        m_pScrollPrefixNameList = m_pRoot->findChildComponentByName<gui::ScrollArea>("ScrollPrefixNameList");
        m_pWindow = m_pRoot->findChildComponentByName<gui::Image9Slice>("Window");
        m_pBackground = m_pRoot->findChildComponentByName<gui::Button>("Background");
    }
    // The root needs no test of its own: when the layout fails to load, the part pointers keep
    // their initial null and this condition catches it.
    if (!m_pCloseButton || !m_pScrollPrefixNameList || !m_pWindow || !m_pBackground) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentPrefixList. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The list hears its answers from the first request on, also before it enters the stack.
    rpc::listenForAnswer<CoreCandidates_Response>(
        C_GMCL_GET_CORE_CANDIDATES_Response, this,
        [this](CoreCandidates_Response& answer) { recvCoreCandidates(answer); });
    // Tells onEnter that the listener is already there, so that it does not add a second one and
    // take each page twice.
    m_isListening = true;
    request(param);
    return true;
}

gui::Component* EquipmentPrefixList::getPart(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName(name) : nullptr;
}

void EquipmentPrefixList::onEnter()
{
    MenuContentWindow::onEnter();
    m_pCloseButton->addEventHandler(this, static_cast<EventAction>(&EquipmentPrefixList::onCloseButton),
                                    gui::kEvent_TouchUpInside, nullptr);
    // True only after an onExit has removed the listener, which happens when the window comes back
    // to the stack.
    if (!m_isListening) {
        rpc::listenForAnswer<CoreCandidates_Response>(
            C_GMCL_GET_CORE_CANDIDATES_Response, this,
            [this](CoreCandidates_Response& answer) { recvCoreCandidates(answer); });
        m_isListening = true;
    }
}

void EquipmentPrefixList::onExit()
{
    m_pCloseButton->removeEventHandler(this, static_cast<EventAction>(&EquipmentPrefixList::onCloseButton),
                                       gui::kEvent_TouchUpInside);
    if (m_isListening) {
        NetworkManager::event[C_GMCL_GET_CORE_CANDIDATES_Response].removeEventListener(this);
        m_isListening = false;
    }
    // A request cut off here would keep the list refusing: it ends with what arrived.
    if (m_requestId.getValue() != 0) {
        endRequest();
    }
    MenuContentWindow::onExit();
}

void EquipmentPrefixList::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Has three outcomes: refused while a request is under way, shown at once from the held names, or
// asked anew with an emptied table. In the last case the list opens later, from endRequest.
bool EquipmentPrefixList::request(const Parameter& param)
{
    if (m_requestId.getValue() != 0) {
        return false;
    }
    // The flag is needed beside the id: m_itemId starts at 0, so a first request for item 0 would
    // otherwise pass as already held.
    if (m_holdsNames && param.itemId == m_itemId) {
        openUI();
        return true;
    }
    m_nameTable.clear();
    m_itemId = param.itemId;
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        log::push(log::Item, log::Warning,
                  "[EquipmentPrefixList] no game-server connection; item %u not asked",
                  static_cast<unsigned>(param.itemId));
        // With nothing asked, the empty table must not count as held; the next request for this
        // item then tries the server again.
        m_holdsNames = false;
        openUI();
        return true;
    }
    // Set when asking, not when the last page comes, so names that arrived before the time bound
    // are also held for the next opening.
    m_holdsNames = true;
    m_pRoot->setVisible(false);
    // The number must be drawn before the call, since it goes out with the request and
    // recvCoreCandidates matches the answers by it.
    m_requestId.reset();
    pContract->C_GMCL_GET_CORE_CANDIDATES(m_requestId.getValue(), param.itemId);
    engine::Director::getInstance().getScheduler().scheduleOnce([this](float) { onAnswerBound(); }, this,
                                                                kAnswerBoundSeconds, kBoundKey);
    return true;
}

// Takes one page. Pages of the same kind are appended in the order they arrive, and a page with
// another request number, or one arriving after the request ended, is dropped.
void EquipmentPrefixList::recvCoreCandidates(const CoreCandidates_Response& answer)
{
    if (m_requestId.getValue() == 0 || answer.requestId != m_requestId.getValue()) {
        return;
    }
    if (answer.result.value == GmClProto::item_result::OK) {
        std::vector<std::string>& names = m_nameTable[answer.tableType.value];
        for (const GmClProto::core_name& name : answer.names.get()) {
            // The limit counts for each kind across all its pages. With 990 names held, a page of
            // 20 adds 10, logs one warning and stops. The break leaves only this loop, so the test
            // for the last page below still runs.
            if (names.size() >= kMaxCoreCandidateNames) {
                log::push(log::Item, log::Warning, "[EquipmentPrefixList] names of kind %d past %u dropped",
                          answer.tableType.value, static_cast<unsigned>(kMaxCoreCandidateNames));
                break;
            }
            names.emplace_back(name.get().begin(), name.get().end());
        }
    }
    // Pages count from 0: with max 3, the page with index 2 is the last. The sum is made in 64
    // bits so that the highest index cannot wrap to 0. The test also runs for a failed page, so a
    // failed last page ends the request too.
    if (std::uint64_t{answer.max} == std::uint64_t{answer.index} + 1) {
        endRequest();
    }
}

// The number is cleared before the list opens, so request accepts a new item from then on and late
// pages are ignored.
void EquipmentPrefixList::endRequest()
{
    m_requestId = ItemRequestID();
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, this);
    openUI();
}

void EquipmentPrefixList::onAnswerBound()
{
    log::push(log::Item, log::Warning, "[EquipmentPrefixList] no last page in %.0f s, shown as it is",
              static_cast<double>(kAnswerBoundSeconds));
    endRequest();
}

void EquipmentPrefixList::openUI()
{
    m_pRoot->setVisible(true);
    // The fade and the rebuilding of the labels follow only when runOpen returns true.
    if (!item::popup::runOpen(*m_pWindow)) {
        return;
    }
    item::popup::fadeIn(*m_pBackground, item::popup::kOpenSeconds);
    refresh();
}

void EquipmentPrefixList::refresh()
{
    // The scroll area is emptied first, since a reused window still holds the labels of its last
    // opening.
    m_pScrollPrefixNameList->removeAllChildComponents();
    // The map is ordered by key, so kinds appear in ascending order and names within a kind in
    // order of arrival.
    for (const auto& [kind, names] : m_nameTable) {
        for (const std::string& name : names) {
            gui::LabelTTF* pLabel = gui::LabelTTF::create(name, "", kNameFontSize);
            if (pLabel == nullptr) {
                continue;
            }
            // Text dimensions and content size get the same values, so each row takes 400 by 30
            // whatever the length of its name.
            pLabel->setDimensions(engine::Size(kNameWidth, kNameHeight));
            pLabel->setEnabledContentSize(true);
            pLabel->setContentSize(engine::Size(kNameWidth, kNameHeight));
            pLabel->setAnchor(static_cast<int>(gui::Anchor::kLeft));
            pLabel->setAnchorRect(gui::Rect(0.0F, 0.0F, 0.0F, 0.0F));
            pLabel->setAnchorPoint(engine::Vec2(0.0F, 1.0F));
            pLabel->setFontFillColor(engine::Color3B(0, 0, 0));
            m_pScrollPrefixNameList->addChildComponent(pLabel);
        }
    }
}

void EquipmentPrefixList::closeUI()
{
    // The weak callback lets the window be destroyed during the close run without onClosed
    // reaching it afterwards.
    if (item::popup::runClose(*m_pWindow, engine::weakCallback(this, &EquipmentPrefixList::onClosed))) {
        item::popup::fadeOut(*m_pBackground, item::popup::kCloseSeconds);
    }
}

void EquipmentPrefixList::onClosed()
{
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void EquipmentPrefixList::onCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

} // namespace jqv
