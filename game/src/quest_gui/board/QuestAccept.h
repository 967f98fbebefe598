/*
 * Declares the window for a quest about to be accepted, from its creation parameters to its
 * buttons and the server's answers. One shared `CreateParam` supplies the quest, the view mode,
 * the mercenaries and two callbacks, and both creation and refresh take that same type. Button
 * handlers, confirmation answers and network events come in through separate methods, while
 * `m_isBusy` and `m_answer` hold the state of a pending request between them. The getters lend out
 * parts the window owns, so their results must not be kept past its life.
 */
#pragma once

#include "field_window/mercenary/MercenaryListBody.h"
#include "gui/StlScrollDataContainer.h"
#include "hud/MenuContentWindow.h"
#include "hud/NotifyWindow.h"
#include "network/rpc/AwaitedAnswer.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include "protocol/battle_quest/e_CommunityRelationKind.h"
#include "protocol/common/t_CUID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

namespace jqv::gui {
class Button;
class EventArgs;
class GridView;
class Group;
class Image;
class Image9Slice;
class Label;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

// Forward declarations are enough here because the class holds these only through pointers and
// shared pointers; code that uses their members needs the full headers.
class QuestAcceptNextStampRewardNotice;
class QuestBoardListItem;
class QuestEnchantBonus;
struct QuestRewardSrc;
struct QuestRewardSrcBase;

// The window that shows one issued quest before departure and leads on to the room selection or
// straight to the accept request. One exists at a time: closing hides it at the bottom of the
// window stack until it is opened again or its owner closes it for good.
class QuestAccept : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestAccept.lua";
    // A server answer that keeps the window modal is given up after this long.
    static constexpr float kAnswerTimeoutSeconds = 15.0f;
    static constexpr int kTutorialRoomFlag = 40;

    // The base type is fixed to int and both values are written out, so adding a mode in between
    // does not shift the existing ones.
    enum ViewMode : int {
        kViewMode_Own = 0,
        kViewMode_Community = 1,
    };

    using Characters = std::vector<GmClProto::t_CUID>;
    using RoomCallback = std::function<void(unsigned, unsigned, const Characters&)>;

    // Everything an opener hands over. It travels as a shared pointer, so code that runs after the
    // call can keep it by copying that pointer.
    struct CreateParam {
        // Since this constructor is declared, there is no default one, and an opener has to supply
        // all eight values. `isRefusalReportedByOpener` is not among them: it starts false and has
        // to be set on the object before the window is opened. Members are initialised in the
        // order they are declared below, not in the order of these arguments.
        CreateParam(const engine::Rect& rect, std::int32_t questID, ViewMode viewMode,
                    const GmClProto::t_CUID& cuid, const GmClProto::e_CommunityRelationKind& relation,
                    std::function<void()> onClose, RoomCallback onRoom, const MercenaryListBody& mercenary);

        engine::Rect rect;
        std::int32_t questID = 0;
        std::function<void()> onClose;
        RoomCallback onRoom;
        MercenaryListBody mercenary;
        ViewMode viewMode = kViewMode_Own;
        GmClProto::t_CUID cuid;
        GmClProto::e_CommunityRelationKind relation;
        // True when the opener reports a refused acceptance of another's quest (request kind 2) itself
        // and gives the buttons back through `callbackBtnAcceptError`.
        bool isRefusalReportedByOpener = false;
    };

    using RewardList = std::vector<std::shared_ptr<QuestRewardSrcBase>>;
    using RewardData = StlScrollDataContainer<RewardList>;

    // Returns nothing, so the opener cannot tell from the call whether a window came up; `create`
    // reports that with null.
    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    // Autoreleased; null when the window cannot be set up or shown.
    static QuestAccept* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    // Declaring an `init` here would hide the inherited overloads; the using-declaration above
    // keeps them callable.
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void onEnter() override;
    void onExit() override;
    void update(float delta) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void updateInfo(const std::shared_ptr<CreateParam>& pParam);
    // false when the quest has no issue or the toolkit gives no opening.
    bool openUI();
    void closeUI();
    void setBtnCallBack(std::function<void()> onClose, RoomCallback onRoom);
    // Replaces the stored copy and nothing else; no part of the display is refreshed by this call.
    void setMercenaryListBody(const MercenaryListBody& mercenary) { m_mercenary = mercenary; }

    bool isRoomBtnEnabled() const;
    void enableBtnComponent(bool on);
    void enableComponent(bool on);

    // Has the `void(bool)` shape of the callback in `QuestAcceptConfirmDeparture::Param`, where
    // true means that every question was answered yes.
    void onAcceptBufEnchantConfirmCallback(bool ok);
    // The payload comes as a bare `engine::Ref`, so the concrete answer type has to be recovered
    // before its fields can be read. The same holds for the other handlers that take one.
    void onNetworkEventAcceptableCheck(engine::Ref* pObject);
    void onNetworkEventAccept(engine::Ref* pObject);
    // The accept request failed: the buttons come back.
    void callbackBtnAcceptError();

    std::int32_t getQuestID() const { return m_questID; }
    bool isBusy() const { return m_isBusy; }
    // Drops only the flag. The awaited answer in `m_answer` and the state of the buttons are left
    // as they are.
    void clearBusy() { m_isBusy = false; }
    // Refers to the member itself, so a later `setMercenaryListBody` changes what a held reference
    // shows. Copy it to keep a snapshot.
    const MercenaryListBody& getMercenary() const { return m_mercenary; }
    // Lends a raw pointer while the window's shared pointer keeps ownership. It is null as long as
    // no bonus object has been made.
    QuestEnchantBonus* getEnchantBonus() const { return m_pEnchantBonus.get(); }
    QuestAcceptNextStampRewardNotice* getNextStampRewardNotice() const
    {
        return m_pNextStampRewardNotice.get();
    }
    // Gives the shared pointer by reference: copy it to keep the reward data alive if the window
    // replaces its own.
    const std::shared_ptr<RewardData>& getRewardData() const { return m_pRewardData; }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }
    gui::GridView* getRewardGrid() const { return m_pGridReward.get(); }

protected:
    // Protected, so outside code cannot construct a window directly and goes through `create` or
    // `createOrOpen`, while a derived class still can.
    QuestAccept() = default;
    // Defined outside the header, because the members below point to widget types that are only
    // forward-declared here.
    ~QuestAccept() override;

private:
    bool initComponent();
    void setupQuest();
    void setupReward();
    void setReward(const QuestRewardSrc& rewards);
    void setupScenario();
    void setupSummary();
    void setupConditions();
    void setupConditionText(const std::vector<std::string>& texts);
    // Static, so it depends on its text alone and cannot touch the window's state.
    static gui::Component* createLabel(const std::string& text);
    void setupNextStampRewardNotice();
    void setupBufEnchant();
    void setupDifficulty();
    void callbackPopUpClose();
    void terminate();
    void bindGrid();
    void unbindGrid();

    // The tap handlers with these two parameters fit the event system's `EventAction`. Whatever
    // registers one must pass the same function again to remove it.
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapDetail(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapRewardArea(gui::Component* pSender, gui::EventArgs* pArgs);
    // Takes no sender or arguments, unlike its neighbours, so it fits a plain callback and not an
    // `EventAction`.
    void onTapRewardIcon();
    void onTapRoom(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapGo(gui::Component* pSender, gui::EventArgs* pArgs);
    void onUpdateIssueData(engine::Ref* pObject);
    // `next` is the step to continue with. It comes by reference, so a prompt that is answered
    // after this call returns has to hold its own copy.
    void promptFreeEnchants(const std::function<void()>& next);
    void toRoomSelect();
    void toQuestAccept();
    void sendConditionCheck(bool busy);
    void showServerTexts(const std::vector<std::string>& texts, NotifyWindow::Callback callback);

    std::shared_ptr<RewardData> m_pRewardData;
    GmClProto::e_CommunityRelationKind m_relation;
    GmClProto::t_CUID m_cuid;
    std::function<void()> m_onClose;
    RoomCallback m_onRoom;
    engine::RefPtr<gui::Component> m_pRoot;
    std::shared_ptr<QuestBoardListItem> m_pQuestRow;
    std::int32_t m_questID = 0;
    bool m_isBusy = false;
    MercenaryListBody m_mercenary;
    ViewMode m_viewMode = kViewMode_Own;
    // Carries the opener's choice from `CreateParam`, so that it is still known when an answer
    // arrives.
    bool m_isRefusalReportedByOpener = false;
    std::shared_ptr<QuestEnchantBonus> m_pEnchantBonus;
    std::shared_ptr<QuestAcceptNextStampRewardNotice> m_pNextStampRewardNotice;
    bool m_isRoomSelectDisabled = false;
    // The request whose answer keeps the window modal.
    rpc::AwaitedAnswer m_answer{log::Quest, "QuestAccept: no answer from the server", kAnswerTimeoutSeconds};

    // Counted references to parts of the layout: a part stays valid while it is held here, even if
    // it leaves the component tree. All of them start out null.
    engine::RefPtr<gui::Button> m_pBtnRoom;
    engine::RefPtr<gui::Button> m_pBtnGo;
    engine::RefPtr<gui::Button> m_pBtnNo;
    engine::RefPtr<gui::Button> m_pBtnDetailNew;
    engine::RefPtr<gui::Label> m_pLabelClearNum;
    engine::RefPtr<gui::Label> m_pLabelScenario;
    engine::RefPtr<gui::Group> m_pGroupAccept;
    engine::RefPtr<gui::Group> m_pGroupQuest;
    engine::RefPtr<gui::Group> m_pGroupDifficulty;
    engine::RefPtr<gui::Group> m_pGroupReward;
    engine::RefPtr<gui::Group> m_pGroupEnchantBonus;
    engine::RefPtr<gui::Group> m_pGroupNextStampRewardNoticeBase;
    engine::RefPtr<gui::Group> m_pGroupScenario;
    engine::RefPtr<gui::Group> m_pGroupSummary;
    engine::RefPtr<gui::Group> m_pGroupSummaryText;
    engine::RefPtr<gui::ScrollArea> m_pScrollAreaList;
    engine::RefPtr<gui::ScrollArea> m_pScrollAreaTopArea;
    engine::RefPtr<gui::GridView> m_pGridReward;
    engine::RefPtr<gui::Image9Slice> m_pImage9BG;
    engine::RefPtr<gui::Image9Slice> m_pImageConditions;
    engine::RefPtr<gui::Button> m_pBtnRewardArea;
    engine::RefPtr<gui::Image> m_pImageStampRewardComplete;
};

} // namespace jqv
