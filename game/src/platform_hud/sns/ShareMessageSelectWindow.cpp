/*
 * Runs the invitation window from its opening to its closing. init builds the touch blocker, the
 * layout and the notification switch, then open() starts the opening animation and the load of the
 * message file; once both have reported done, onOpened fills the list and the count label and lets
 * the player operate them. A tapped row asks for confirmation, a request goes to the game server,
 * and its answer, matched by request id through the binder, triggers the Facebook invitation and
 * close(). The binder and the listeners are made in onEnter, so requests need an entered window,
 * and onExit drops the layout with every pointer into it.
 */
#include "platform_hud/sns/ShareMessageSelectWindow.h"

#include "base/event/bunch/Bunch.h"
#include "base/event/bunch/Connection.h"
#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "base/utility/Formatting.h"
#include "base/utility/Replacer.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Scroller.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostEntry.h"
#include "network/shop/RpcAdvertisedApplicationResponse.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "platform_hud/sns/AdvertisedApplicationReward.h"
#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"
#include "platform_hud/sns/ShareMessageRowView.h"
#include "platform_hud/sns/port/ReceiptNotifyPort.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include "engine/actions/Call.h"
#include "engine/loop/Director.h"
#include "protocol/shop_gift_avatar.h"

#include <utility>
#include <vector>

namespace jqv::sns {
namespace {

// How the switch looks in one state. The state is a sum of the flags explained below, so 10 is
// checked (8) plus pressed (2); pressed here only chooses the image's scale.
struct ToggleLook {
    int state;
    const char* image;
    bool pressed;
};

// Checked (8) means the notification is off; pressed (2) shows at the selected scale; disabled (4).
constexpr ToggleLook kToggleLooks[] = {
    {1, "gui/Chat/group_search_parts05.png", false}, {9, "gui/Chat/group_search_parts06.png", false},
    {2, "gui/Chat/group_search_parts05.png", true},  {10, "gui/Chat/group_search_parts06.png", true},
    {4, "gui/Chat/group_search_parts09.png", false}, {12, "gui/Chat/group_search_parts10.png", false},
};

// The format must hold exactly one %s, as the text is the only argument passed on.
void logError(const char* format, const std::string& text)
{
    log::push(log::Application, log::Error, format, text.c_str());
}

// Looked up by name on each use. Both open() and close() check the result for null before they ask
// it for an action.
const gui::IEventActionSpawner* openCloseSpawner()
{
    return gui::ActionFactory::getEventActionSpawner(ShareMessageSelectWindow::kOpenCloseAction);
}

// The text member, or nothing when it is missing or of another type.
bool readText(const json11::Json& json, const char* key, std::string& out)
{
    const json11::Json& value = json[key];
    if (!value.is_string()) {
        return false;
    }
    out = value.string_value();
    return true;
}

// The same patterns fill the messages and the footer: ${world_number} becomes the title of the
// current host's server info, ${url} the given address. With the title "World 7", the text "Join
// me in ${world_number}" becomes "Join me in World 7".
std::vector<replacer::Pattern> placeholders(const std::string& url)
{
    const std::string world = HostEntry::getGameServerInfos(HostEntry::getCurrentHostName()).first.title;
    return {{"${world_number}", world}, {"${url}", url}};
}

// The product of the node's scale and its ancestors' in each direction.
engine::Vec2 accumulatedScale(const engine::Node* pNode)
{
    // The node's own scale is part of the product: a node at 1.0 under a parent at 0.5 and a
    // grandparent at 0.8 gives 0.4. A null node gives 1.0 in both directions.
    engine::Vec2 scale(1.0f, 1.0f);
    for (; pNode; pNode = pNode->getParent()) {
        scale.x *= pNode->getScaleX();
        scale.y *= pNode->getScaleY();
    }
    return scale;
}

} // namespace

ShareMessageSelectWindow* ShareMessageSelectWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new ShareMessageSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

// Defined here because the header only forward-declares some of the types that its smart pointers
// hold.
ShareMessageSelectWindow::~ShareMessageSelectWindow() = default;

bool ShareMessageSelectWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The windows beneath stay visible.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));

    // Takes the touches that would otherwise reach the windows beneath. It is added before the
    // layout, so the layout's own controls lie above it.
    m_pTouchBlocker = gui::Component::create();
    m_pTouchBlocker->setTouchEnabled(true);
    m_pTouchBlocker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTouchBlocker->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    const engine::Size screen = engine::Director::getInstance().getWinSize();
    // One unit larger than the screen in each direction, so the centred blocker reaches half a
    // unit past every edge: 1280 by 720 becomes 1281 by 721. The size holds on screen only once
    // coverScreenWithTouchBlocker has cancelled the scales above it.
    m_pTouchBlocker->setContentSize(engine::Size(screen.width + 1.0f, screen.height + 1.0f));
    addChildComponent(m_pTouchBlocker.get());

    m_pLayoutRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayoutRoot) {
        logError("[ShareMessageSelectWindow] Failed to load %s", kLayoutFile);
        return false;
    }
    fetchLayoutParts();
    addChildComponent(m_pLayoutRoot.get());
    if (!buildSwitchReceiptNotifyToggleButton()) {
        return false;
    }
    // The container must exist before open(): when the file load is refused, open() calls
    // onMessagesLoaded at once, and that dereferences it.
    m_pRowContainer = std::make_shared<ShareMessageRowContainer>();
    open();
    return true;
}

// These are plain pointers into the layout and are valid only as long as it is; onExit clears them
// together with the layout root.
void ShareMessageSelectWindow::fetchLayoutParts()
{
    m_pScroller = m_pLayoutRoot->findChildComponentByName<gui::Scroller>("share_message_selector_scroller");
    m_pCloseButton = m_pLayoutRoot->findChildComponentByName<gui::Button>("close_button");
    m_pRemainingCountLabel =
        m_pLayoutRoot->findChildComponentByName<gui::Label>("remaining_count_message_label");
    m_pShareRewardIconGroup = m_pLayoutRoot->findChildComponentByName<gui::Group>("share_reward_icon_group");
}

// Unlike the parts found by fetchLayoutParts, the group is required: without it init fails and no
// window is made.
bool ShareMessageSelectWindow::buildSwitchReceiptNotifyToggleButton()
{
    auto* pGroup = m_pLayoutRoot->findChildComponentByName<gui::Group>("groupSwitchReceiptNotify");
    if (!pGroup) {
        logError("[ShareMessageSelectWindow] Failed to get %s", "groupSwitchReceiptNotify");
        return false;
    }
    m_switchReceiptNotifyToggleButton = gui::ToggleButton::create();
    if (!m_switchReceiptNotifyToggleButton) {
        return false;
    }
    // Gives each state its own centred image. One that cannot be created is skipped, and the
    // switch is still built with the others.
    for (const ToggleLook& look : kToggleLooks) {
        gui::Image* pImage = gui::Image::create(look.image);
        if (!pImage) {
            continue;
        }
        pImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pImage->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        pImage->setScale(look.pressed ? gui::GetDefaultSelectedScale() : 1.0f);
        m_switchReceiptNotifyToggleButton->setComponent(
            gui::ToggleButton::StateFlags(static_cast<std::uint32_t>(look.state)), pImage);
    }
    const engine::Size& size = pGroup->getContentSize();
    m_switchReceiptNotifyToggleButton->setContentSize(size);
    m_switchReceiptNotifyToggleButton->setEnabledContentSize(true);
    m_switchReceiptNotifyToggleButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The anchor point is the middle of the switch, so half the group's size centres it: in a
    // group of 60 by 40 it sits at (30, 20).
    m_switchReceiptNotifyToggleButton->setPosition(size.width / 2.0f, size.height / 2.0f);
    pGroup->addChildComponent(m_switchReceiptNotifyToggleButton.get());
    // Selected stands for "notification off", so the stored setting is inverted: an enabled
    // notification leaves the switch unselected. onTapSwitchReceiptNotifyToggleButton inverts it
    // the same way when saving.
    m_switchReceiptNotifyToggleButton->setSelected(
        !FeaturePorts::get<ReceiptNotifyPort>().loadReceiptNotifyEnabled());
    return true;
}

// Starts the animation and the file load side by side and joins them in a bunch. Operation stays
// disabled until onOpened, whichever of the two ends last.
void ShareMessageSelectWindow::open()
{
    setEnabledOperation(false);
    m_pOpening = event::bunch::Bunch::create();
    // The window owns the bunch, so the completion never outlives it.
    m_openingComplete =
        m_pOpening->getCompleteEvent().connect([this](const std::shared_ptr<event::bunch::Bunch>&) {
            // Disconnected first, so that onOpened runs once for this opening.
            m_openingComplete.disconnect();
            onOpened();
        });
    // Both connections are issued before the code below can finish either one: without an
    // animation, or with a refused load, done() is called inside this very method.
    m_pOpeningAnimation = m_pOpening->issue();
    m_pOpeningFile = m_pOpening->issue();

    // The begin action starts from a transparent layout. When no action can be made, the branch
    // below restores the full opacity of 255 by hand, or the layout would stay invisible.
    m_pLayoutRoot->setOpacity(0);
    const gui::IEventActionSpawner* pSpawner = openCloseSpawner();
    engine::FiniteTimeAction* pOpening =
        pSpawner ? pSpawner->createBeginAction(kOpenDuration, nullptr) : nullptr;
    // The end callback holds its own reference to the connection and does not touch the window.
    std::shared_ptr<event::bunch::Connection> pAnimation = m_pOpeningAnimation;
    engine::FiniteTimeAction* pRun =
        pOpening ? gui::ActionFactory::addEndCallback(
                       pOpening, engine::Call::create([pAnimation] { pAnimation->done(); }))
                 : nullptr;
    // pRun is null when the spawner, its begin action or the wrapped action is missing. The
    // connection is then finished at once, so the opening does not wait for an animation that
    // never runs.
    if (pRun) {
        m_pLayoutRoot->runAction(pRun);
    } else {
        m_pLayoutRoot->setOpacity(255);
        pAnimation->done();
    }

    std::shared_ptr<event::bunch::Connection> pFile = m_pOpeningFile;
    // The load may end after the window has been closed, so the callback holds a reference that
    // keeps the window alive until then.
    engine::RefPtr<ShareMessageSelectWindow> pKept(this);
    const bool requested = ResourceManager::load<Json11Resource>(
        kMessagesFile, [pKept, pFile](const std::shared_ptr<Resource>& pResource) {
            const std::shared_ptr<Json11Resource> pJson = resourceCast<Json11Resource>(pResource);
            // A resource that is not JSON is passed on as a null value. The parser logs that and
            // adds no rows, and done() still follows, so a bad file cannot hold up the opening.
            pKept->onMessagesLoaded(pJson ? pJson->getJson() : json11::Json());
            pFile->done();
        });
    // A refused load takes the same path with a null value. In both paths the messages are handled
    // before done(), because done() may run onOpened, which reads the rows and texts.
    if (!requested) {
        onMessagesLoaded(json11::Json());
        pFile->done();
    }
}

void ShareMessageSelectWindow::onMessagesLoaded(const json11::Json& json)
{
    // The result is not needed here: a failure is already logged, rows read before it are kept,
    // and the texts below are read in either case.
    parseShareMessages(*m_pRowContainer, json);
    const std::pair<const char*, std::string*> texts[] = {
        {"confirm_to_share_message", &m_confirmToShareMessage},
        {"remaining_count_message_format", &m_remainingCountMessageFormat},
        {"all_acquired_message", &m_allAcquiredMessage},
    };
    // Read in the order of the table, stopping at the first that fails. If the second is missing,
    // the confirmation text is set while the count format and the all-acquired text keep their old
    // values.
    for (const auto& [key, pText] : texts) {
        if (!readText(json, key, *pText)) {
            logError("[ShareMessageSelectWindow][open] Failed to get confirm_to_share_message.\n error : %s",
                     std::string(key) + " is missing or not a text");
            return;
        }
    }
}

bool ShareMessageSelectWindow::parseShareMessages(ShareMessageRowContainer& container,
                                                  const json11::Json& json)
{
    std::string url;
    std::string footer;
    // Both texts are needed before any row can be made, so without either of them the container is
    // left untouched.
    if (!readText(json, "jumpto_url", url) || !readText(json, "footer_message", footer)) {
        logError("[ShareMessageSelectWindow][parseShareMessages] jsonValue error : %s",
                 "jumpto_url or footer_message is missing or not a text");
        return false;
    }
    const std::vector<replacer::Pattern> patterns = placeholders(url);
    // Filled once, since every row of the list carries the same footer.
    const std::string filledFooter = replacer::Replace(footer, patterns);
    const json11::Json& messages = json["messages"];
    if (!messages.is_array()) {
        logError("[ShareMessageSelectWindow][parseShareMessages] jsonValue error : %s",
                 "messages is not an array");
        return false;
    }
    // Rows are appended as they are read: from ["a", 5, "b"] the row "a" is kept, the 5 ends the
    // loop with false, and "b" is never reached.
    for (const json11::Json& message : messages.array_items()) {
        if (!message.is_string()) {
            logError("[ShareMessageSelectWindow][parseShareMessages] jsonValue error : %s",
                     "a message is not a text");
            return false;
        }
        container.data.push_back(
            ShareMessageRow{replacer::Replace(message.string_value(), patterns), filledFooter});
    }
    return true;
}

// Runs when the animation and the file are both done. Operation is enabled last, after the list
// and the label are filled. If the window has exited meanwhile, the part pointers are null and the
// steps that use them do nothing.
void ShareMessageSelectWindow::onOpened()
{
    setupMessageList(m_pScroller, m_pRowContainer);
    setupRemainingCountMessage();
    setColor(255, 255, 255);
    setEnabledOperation(true);
}

void ShareMessageSelectWindow::setupMessageList(gui::Scroller* pScroller,
                                                const std::shared_ptr<ShareMessageRowContainer>& pContainer)
{
    if (!pScroller) {
        return;
    }
    // Every row has the same fixed size, so neither the data nor the index matters; only the
    // position given by the scroller changes.
    pScroller->setCalculateContentSizeFunc(
        [](const engine::Vec2& position, gui::Scroller::DataContainerPtr&, std::uint32_t) {
            return engine::Rect(position.x, position.y, kRowWidth, kRowHeight);
        });
    pScroller->setCreateRenderComponentFunc(
        [this, pContainer](gui::Scroller::ComponentPtr& pRecycled, gui::Scroller::DataContainerPtr&,
                           std::uint32_t index) -> gui::Scroller::ComponentPtr {
            // A recycled view is reused when it is a ShareMessageRowView. The cast gives null for
            // no view or one of another type, and a new one is created then.
            std::shared_ptr<ShareMessageRowView> pView =
                std::dynamic_pointer_cast<ShareMessageRowView>(pRecycled);
            if (!pView) {
                pView = cc_make_shared(ShareMessageRowView::create());
            }
            // The index is checked against the container, as an index past the end has no row to
            // show. create() can also fail, and the null view is then returned as it is.
            if (pView && index < pContainer->data.size()) {
                pView->setMessage(pContainer->data[index],
                                  [this](const ShareMessageRow& row) { onSelectMessage(row); });
            }
            return pView;
        });
    // The two callbacks are set before the data, and the layout is updated before runRowStageIn,
    // which works on the row views the scroller holds by then.
    pScroller->setDataContainer(pContainer);
    pScroller->invalidateContainer();
    pScroller->commitDataContainerProperty();
    pScroller->updateLayout();
    runRowStageIn();
}

// Brings the rows in one after another. It reads m_pScroller without a check, so the scroller must
// be present; setupMessageList returns early when the one it is given is null.
void ShareMessageSelectWindow::runRowStageIn()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(kRowStageInAction);
    float delay = 0.0f;
    for (const gui::Scroller::Row& row : m_pScroller->getRows()) {
        const gui::Scroller::ComponentPtr& pView = row.second;
        if (!pView) {
            continue;
        }
        // Each row starts hidden and transparent at its normal scale, so nothing of it shows while
        // it waits for its delay.
        pView->setVisible(false);
        pView->setOpacity(0);
        pView->setScale(1.0f);
        // The spawner takes its arguments as text, so a delay of 0.04 is passed as "0.040000".
        const gui::IActionSpawner::Arguments arguments{formatting::Format("%f", delay)};
        if (engine::FiniteTimeAction* pStageIn =
                pSpawner ? pSpawner->createAction(kRowStageInDuration, &arguments) : nullptr) {
            pView->runAction(pStageIn);
        }
        // With a step of 0.04 the rows start after 0, 0.04, 0.08 seconds and so on. Rows without a
        // view are skipped above and leave no gap in the sequence.
        delay += kRowStageInStep;
    }
}

void ShareMessageSelectWindow::setupRemainingCountMessage()
{
    if (!m_pRemainingCountLabel) {
        return;
    }
    const int remaining = AdvertisedApplicationReward::getInstance()->getRemainAdvertisedRewardCount();
    // Zero or less means that no rewarded invitation is left, and the fixed text replaces the
    // count.
    if (remaining < 1) {
        m_pRemainingCountLabel->setText(m_allAcquiredMessage);
        return;
    }
    // The format comes from the message file, so it is checked before the number goes in: it must
    // contain a single integer conversion. "%d left" with 3 remaining gives "3 left". A rejected
    // format is logged, and the label is still set from the result.
    const checked_format::Result text =
        checked_format::formatInteger(m_remainingCountMessageFormat, remaining);
    if (!text.accepted) {
        logError("[ShareMessageSelectWindow] the remaining count format is not one integer conversion: %s",
                 m_remainingCountMessageFormat);
    }
    m_pRemainingCountLabel->setText(text.text);
}

void ShareMessageSelectWindow::setupShareRewardIcon()
{
    if (!m_pShareRewardIconGroup) {
        return;
    }
    // Emptied first, so that calling this again replaces the icons and does not add a second set.
    m_pShareRewardIconGroup->removeAllChildComponents();
    const AdvertisedApplicationReward& model = *AdvertisedApplicationReward::getInstance();
    for (const AdvertisedApplicationRewardIconInfo& info : model.getRewardIconInfos()) {
        AdvertisedApplicationRewardIcon* pIcon = AdvertisedApplicationRewardIcon::create(info);
        if (!pIcon) {
            continue;
        }
        // A reward counts as acquired once the number of invitations reaches its threshold: with 5
        // invitations, the icons for 3 and 5 are acquired and the one for 10 is not.
        pIcon->setAcquired(model.getAdvertisedCount() >= info.advertisedCount());
        pIcon->setVisibleShadow(true);
        m_pShareRewardIconGroup->addChildComponent(pIcon);
    }
}

void ShareMessageSelectWindow::onEnter()
{
    MenuContentWindow::onEnter();
    // Each entry gets a new binder. The two network callbacks below capture this shared pointer
    // and not the window, so they keep the binder alive by themselves.
    m_pRequestBinder = std::make_shared<Binder>();
    std::shared_ptr<Binder> pBinder = m_pRequestBinder;
    NetworkManager::event[C_GMCL_ADVERTISED_APPLICATION_Response].addEventListener(
        this, [pBinder](NetworkObject* pObject) {
            // Objects of any other type are ignored. The answer carries its request's info, and
            // the id in it selects the callback registered by requestAdvertisedApplication.
            if (const auto* pResponse = dynamic_cast<RpcAdvertisedApplicationResponse*>(pObject)) {
                pBinder->dispatch(pResponse->tResponseInfo.tRequestInfo.uRequestId, *pResponse);
            }
        });
    m_listeningToNetwork = true;
    // Requests still waiting when the connection drops are cleared from the binder.
    m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([pBinder] { pBinder->clear(); });
    setupShareRewardIcon();
    JQV_GUI_ADD_EVENT_HANDLERS(ShareMessageSelectWindow::onTapCloseButton, m_pCloseButton,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ShareMessageSelectWindow::onTapSwitchReceiptNotifyToggleButton,
                               m_switchReceiptNotifyToggleButton, gui::kEvent_TouchUpInside);
    // Done on entering, because the scales of the ancestors can be read only once the window has
    // its place in the tree.
    coverScreenWithTouchBlocker();
}

void ShareMessageSelectWindow::coverScreenWithTouchBlocker()
{
    const engine::Vec2 scale = accumulatedScale(m_pTouchBlocker.get());
    // A zero scale somewhere above would make the inverse infinite: the blocker is left as it is.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    // The accumulated scale includes the blocker's own, so dividing by it leaves a total of 1.
    // With its own scale 1 under a parent at 0.8 the blocker gets 1 / 0.8 = 1.25. A second call
    // finds a total of 1 and changes nothing.
    m_pTouchBlocker->setScaleX(m_pTouchBlocker->getScaleX() / scale.x);
    m_pTouchBlocker->setScaleY(m_pTouchBlocker->getScaleY() / scale.y);
}

// Undoes onEnter and then lets go of the layout. The handlers must be removed first, as that needs
// the button pointers that are cleared at the end.
void ShareMessageSelectWindow::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShareMessageSelectWindow::onTapCloseButton, m_pCloseButton,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ShareMessageSelectWindow::onTapSwitchReceiptNotifyToggleButton,
                                  m_switchReceiptNotifyToggleButton, gui::kEvent_TouchUpInside);
    // The flag ensures the listener is removed only if onEnter added it, and only once.
    if (m_listeningToNetwork) {
        NetworkManager::event[C_GMCL_ADVERTISED_APPLICATION_Response].removeEventListener(this);
        m_listeningToNetwork = false;
    }
    m_disconnection.disconnect();
    MenuContentWindow::onExit();
    if (m_pLayoutRoot) {
        // The part pointers lead into this layout, so they are cleared with it. Later calls then
        // meet null and skip their work, as a load or an answer may still arrive after the exit.
        m_pLayoutRoot->removeFromParent();
        m_pLayoutRoot = nullptr;
        m_pScroller = nullptr;
        m_pCloseButton = nullptr;
        m_pRemainingCountLabel = nullptr;
        m_pShareRewardIconGroup = nullptr;
    }
}

void ShareMessageSelectWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key is consumed here and closes the window like the close button; all other keys,
    // and a null info, go to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void ShareMessageSelectWindow::onTapCloseButton(gui::Component*, gui::EventArgs*)
{
    close();
}

void ShareMessageSelectWindow::onTapSwitchReceiptNotifyToggleButton(gui::Component*, gui::EventArgs*)
{
    FeaturePorts::get<ReceiptNotifyPort>().saveReceiptNotifyEnabled(
        !m_switchReceiptNotifyToggleButton->isSelected());
}

// Plays the end action on the layout and closes the window only when it has finished. The end
// callback finds the window by its type and so captures nothing. After onExit there is no layout
// root, and a late call returns early.
void ShareMessageSelectWindow::close()
{
    const gui::IEventActionSpawner* pSpawner = openCloseSpawner();
    engine::FiniteTimeAction* pClosing =
        pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    if (!pClosing || !m_pLayoutRoot) {
        return;
    }
    engine::FiniteTimeAction* pRun = gui::ActionFactory::addEndCallback(
        pClosing,
        engine::Call::create([] { gui::WindowManager::executeCloseWindow<ShareMessageSelectWindow>(); }));
    if (pRun) {
        m_pLayoutRoot->runAction(pRun);
    }
}

// Covers the close button and the list, either of which may be missing from the layout. The
// notification switch is not affected.
void ShareMessageSelectWindow::setEnabledOperation(bool enabled)
{
    if (m_pCloseButton) {
        m_pCloseButton->setTouchEnabled(enabled);
    }
    if (m_pScroller) {
        m_pScroller->setTouchEnabled(enabled);
    }
}

void ShareMessageSelectWindow::onSelectMessage(const ShareMessageRow& row)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    // The pop-up's callback holds the window through this reference and the row as a copy, because
    // the row passed in is only guaranteed for the length of this call.
    engine::RefPtr<ShareMessageSelectWindow> pKept(this);
    NotifyWindow::PopUpMessage(m_confirmToShareMessage, parameter,
                               [pKept, row](NotifyWindow::NotifyWindowButtonAction action) {
                                   if (action != NotifyWindow::kButtonAction_Yes) {
                                       return;
                                   }
                                   // The window owns the binder that keeps this callback.
                                   ShareMessageSelectWindow* pWindow = pKept.get();
                                   // The invitation is not sent here but in the callback, when the
                                   // server's answer to this request arrives.
                                   pKept->requestAdvertisedApplication(
                                       [pWindow, row](unsigned, const RpcAdvertisedApplicationResponse&) {
                                           // The footer is joined on only now; the list shows the
                                           // message alone. Both strings are local and not const
                                           // because the wrapper takes pointers to modifiable
                                           // characters.
                                           std::string message = row.message + row.footer;
                                           std::string title;
                                           queldaWrapper::SendRequestInvitationToFacebook(
                                               reinterpret_cast<unsigned char*>(message.data()),
                                               reinterpret_cast<unsigned char*>(title.data()));
                                           pWindow->close();
                                       });
                                   // Logged and reported as soon as the player agrees, without
                                   // waiting for the server's answer.
                                   log::push(log::Network, log::Debug, "[AppsFlyer] Send Invite Friend");
                                   appsflyer::AppsFlyer::sendEvent("invite friend", {});
                               });
}

bool ShareMessageSelectWindow::requestAdvertisedApplication(AdvertisedCallback callback)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    // The binder exists only from the first onEnter, so a request before that is refused just like
    // one without a connection.
    if (!pContract || !m_pRequestBinder) {
        logError("[ShareMessageSelectWindow] %s", "no game server connection: the invitation is not sent");
        return false;
    }
    GmClProto::t_AdvertisedApplicationRequestInfo info;
    // Registered before the request is sent, so the callback is in place whenever the answer
    // comes. The id returned here travels in the request and is what the listener in onEnter
    // dispatches by.
    info.uRequestId = m_pRequestBinder->handler().registerRequest(std::move(callback));
    info.iKind = kAdvertisedKind;
    pContract->C_GMCL_ADVERTISED_APPLICATION(info);
    return true;
}

} // namespace jqv::sns
