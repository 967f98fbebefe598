#pragma once

#include "community/character/detail/CharacterRankingInfo.h"
#include "gui/Component.h"

#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class EventArgs;
class Image9Slice;
class LabelTTF;
class Pager;
class ToggleButton;
} // namespace jqv::gui

namespace jqv {

class CharacterDetailRankingRecordList;

// One page of the ranking of the current type below the pick-up cards: the own page or the top page,
// chosen by two toggles, and a three-page pager whose outer pages ask for the previous or next page,
// after which it rests on the middle page again.
class CharacterDetailRankingRecordListArea : public gui::Component {
public:
    enum RequestState : int {
        kRequestState_Idle = 0,
        kRequestState_Own = 1,
        kRequestState_Top = 2,
        kRequestState_Page = 3,
    };
    enum MessageState : int {
        kMessageState_Loading = 0,
        kMessageState_Empty = 1,
        kMessageState_Error = 2,
        kMessageState_Erased = 3,
    };

    static constexpr const char* kLayoutPath =
        "gui/menu/top/ranking/guiCharacterDetailRankingRecordListArea.lua";
    static constexpr const char* kOwnToggleName = "top03_change_button01";
    static constexpr const char* kTopToggleName = "top03_change_button02";
    static constexpr unsigned kListPage = 1;
    static constexpr float kPlaceholderSize = 200.0f;
    static constexpr float kMessageFadeSeconds = 0.2f;
    static constexpr float kMessageEaseRate = 1.6f;
    static constexpr float kTogglePopUpSeconds = 0.15f;
    static constexpr const char* kLoadingKey = "rankingListLoading";

    // Autoreleased; null when the layout, one of its parts, a toggle or the list cannot be made.
    static CharacterDetailRankingRecordListArea* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Asks again for the page of the selected toggle; nothing while a request runs.
    void requestList();
    void startAnimation();
    void terminate();

    void onTapRankingOwn(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapRankingTop(gui::Component* pSender, gui::EventArgs* pArgs);
    void onPageSwitchedRankingList(gui::Component* pSender, gui::EventArgs* pArgs);
    void receiveRankingList(int status, const std::string& body);
    void loadingMessageList(float dt);

    // The page asked for by a swipe: 0 the previous, 1 the current, 2 the next; never below 0 nor past
    // the int range.
    int getPage(int direction) const;

    RequestState getRequestState() const { return m_requestState; }
    int getMessageState() const { return m_messageState; }
    const CharacterRankingInfo& getListInfo() const { return m_listInfo; }
    const std::string& getTypeName() const { return m_typeName; }
    void setTypeName(const std::string& typeName) { m_typeName = typeName; }
    CharacterDetailRankingRecordList* getList() const { return m_pList.get(); }
    gui::ToggleButton* getOwnToggle() const { return m_pOwnToggle.get(); }
    gui::ToggleButton* getTopToggle() const { return m_pTopToggle.get(); }
    gui::Pager* getPager() const { return m_pPager; }
    gui::Button* getCover() const { return m_pBtnCover; }
    gui::Image9Slice* getMessageImage() const { return m_pImageNetworkMessageList; }
    gui::LabelTTF* getMessageLabel() const { return m_pLabelNetworkMessageList; }

protected:
    CharacterDetailRankingRecordListArea() = default;
    ~CharacterDetailRankingRecordListArea() override;

private:
    bool initComponent();
    std::shared_ptr<gui::ToggleButton> createToggleButton(const std::string& name);
    static std::shared_ptr<gui::Component> createListLoading();
    void addEvent();
    void removeEvent();
    void requestOn(RequestState state);
    void requestOff();
    void requestPage(int direction);
    void requestListOwn();
    void requestListTop();
    // The toggle taken becomes untouchable, the other one deselected and touchable again.
    void takeToggle(gui::ToggleButton& taken, gui::ToggleButton& other);
    void showMessage(MessageState state, const char* pKey);
    void startAnimationMessageRanking();
    void eraseMessageRanking();
    void errorMessageRanking();
    void emptyMessageRanking();

    RequestState m_requestState = kRequestState_Idle;
    int m_messageState = kMessageState_Loading;
    CharacterRankingInfo m_listInfo;
    std::string m_typeName;
    std::shared_ptr<CharacterDetailRankingRecordList> m_pList;
    gui::Button* m_pBtnCover = nullptr;
    std::shared_ptr<gui::Component> m_pRoot;
    gui::Image9Slice* m_pImage9RankingList = nullptr;
    gui::Image9Slice* m_pImageNetworkMessageList = nullptr;
    gui::LabelTTF* m_pLabelNetworkMessageList = nullptr;
    gui::Pager* m_pPager = nullptr;
    std::shared_ptr<gui::ToggleButton> m_pOwnToggle;
    std::shared_ptr<gui::ToggleButton> m_pTopToggle;
    std::shared_ptr<gui::Component> m_pPreviousPlaceholder;
    std::shared_ptr<gui::Component> m_pNextPlaceholder;
};

} // namespace jqv
