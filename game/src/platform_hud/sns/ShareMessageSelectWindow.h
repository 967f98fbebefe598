#pragma once

#include "hud/MenuContentWindow.h"
#include "network/rpc/RequestBinder.h"
#include "platform_hud/sns/ShareMessageRow.h"

#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

#include <functional>
#include <memory>
#include <string>

namespace json11 {
class Json;
}

namespace jqv {
class RpcAdvertisedApplicationResponse;
namespace event::bunch {
class Bunch;
class Connection;
} // namespace event::bunch
namespace gui {
class Button;
class EventArgs;
class Group;
class Label;
class Scroller;
class ToggleButton;
} // namespace gui
} // namespace jqv

namespace jqv::sns {

// The invitation window of the field HUD: the player picks a prepared message, and once the game
// server has counted the invitation it goes out through the publisher's Facebook invitation. It
// shows the invitation rewards, how many invitations are still rewarded, and the HUD's switch of the
// reward notification. Main thread only.
class ShareMessageSelectWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/invitation/share_message_selector.lua";
    static constexpr const char* kMessagesFile = "gui/invitation/share_messages.json";
    static constexpr const char* kOpenCloseAction = "PopUpDown";
    static constexpr const char* kRowStageInAction = "IconStageIn";
    static constexpr float kOpenDuration = 0.4f;
    static constexpr float kCloseDuration = 0.15f;
    static constexpr float kRowWidth = 590.0f;
    static constexpr float kRowHeight = 140.0f;
    static constexpr float kRowStageInDuration = 0.2f;
    static constexpr float kRowStageInStep = 0.04f;
    // The kind of invitation the server counts: a share from this window.
    static constexpr int kAdvertisedKind = 2;

    using AdvertisedCallback = std::function<void(unsigned, const RpcAdvertisedApplicationResponse&)>;
    using Binder = rpc::RequestBinder<unsigned, const RpcAdvertisedApplicationResponse&>;

    // Null when the layout, the notification switch's group or the switch cannot be made.
    static ShareMessageSelectWindow* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void open();
    void close();
    void setEnabledOperation(bool enabled);
    void setupShareRewardIcon();
    void setupRemainingCountMessage();
    // Appends a row per message, placeholders filled; false, logged, at the first value of a wrong
    // type, keeping the rows before it.
    static bool parseShareMessages(ShareMessageRowContainer& container, const json11::Json& json);
    void setupMessageList(gui::Scroller* pScroller,
                          const std::shared_ptr<ShareMessageRowContainer>& pContainer);
    void onSelectMessage(const ShareMessageRow& row);
    // False, logged, without a game server connection: nothing is sent and the callback never runs.
    bool requestAdvertisedApplication(AdvertisedCallback callback);

    void onTapCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSwitchReceiptNotifyToggleButton(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Component* getLayoutRoot() const { return m_pLayoutRoot.get(); }
    gui::Component* getTouchBlocker() const { return m_pTouchBlocker.get(); }
    gui::ToggleButton* getSwitchReceiptNotifyToggleButton() const
    {
        return m_switchReceiptNotifyToggleButton.get();
    }
    const std::shared_ptr<ShareMessageRowContainer>& getRowContainer() const { return m_pRowContainer; }
    const std::shared_ptr<Binder>& getRequestBinder() const { return m_pRequestBinder; }

private:
    ShareMessageSelectWindow() = default;
    ~ShareMessageSelectWindow() override;

    // A missing part is left null and skipped wherever it is used.
    void fetchLayoutParts();
    bool buildSwitchReceiptNotifyToggleButton();
    void onMessagesLoaded(const json11::Json& json);
    void onOpened();
    void coverScreenWithTouchBlocker();
    void runRowStageIn();

    engine::RefPtr<gui::Component> m_pTouchBlocker;
    engine::RefPtr<gui::Component> m_pLayoutRoot;
    // Parts of the layout root.
    gui::Scroller* m_pScroller = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    gui::Label* m_pRemainingCountLabel = nullptr;
    gui::Group* m_pShareRewardIconGroup = nullptr;
    engine::RefPtr<gui::ToggleButton> m_switchReceiptNotifyToggleButton;

    std::shared_ptr<ShareMessageRowContainer> m_pRowContainer;
    std::string m_confirmToShareMessage;
    std::string m_remainingCountMessageFormat;
    std::string m_allAcquiredMessage;

    std::shared_ptr<Binder> m_pRequestBinder;
    bool m_listeningToNetwork = false;
    boost::signals2::scoped_connection m_disconnection;

    std::shared_ptr<event::bunch::Bunch> m_pOpening;
    std::shared_ptr<event::bunch::Connection> m_pOpeningAnimation;
    std::shared_ptr<event::bunch::Connection> m_pOpeningFile;
    boost::signals2::scoped_connection m_openingComplete;
};

} // namespace jqv::sns
