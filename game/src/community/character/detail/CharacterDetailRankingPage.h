#pragma once

#include "community/character/detail/CharacterRankingInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class DropDownList;
class EventArgs;
class Group;
class Image9Slice;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

class CharacterDetailRankingPicUpRecord;
class CharacterDetailRankingRecordListArea;

// The ranking tab of the character detail: the type button with its drop-down list of types, the
// three pick-up cards from one summary request, the update time and the paged record list.
class CharacterDetailRankingPage : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/menu/top/menu_top_ranking.lua";
    static constexpr const char* kDropDownPath = "gui/common_base/dropdown/DropDownList.lua";
    static constexpr float kPopUpSeconds = 0.15f;
    static constexpr float kCardDelayStep = 0.04f;
    static constexpr float kMessageFadeSeconds = 0.2f;
    static constexpr float kMessageEaseRate = 1.6f;
    static constexpr const char* kLoadingKey = "rankingPickUpLoading";
    // How long a request may run before its loading message shows.
    static const float s_loadingMessageInterval;

    // Autoreleased; null without a parent, the layout, one of its parts, a type in the table or the
    // list area.
    static CharacterDetailRankingPage* create(const std::shared_ptr<gui::Component>& pParent);

    void setVisible(bool visible);
    // New pick-up and list requests.
    void refresh();
    void startAnimation();
    void terminate();

    void receiveRankingPickUp(int status, const std::string& body);
    void loadingMessagePickUp(float dt);
    void onTapRankingTypeChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSortTypeChangeDecision(const std::string& lineName);

    bool isBusy() const { return m_isBusy; }
    const std::string& getCurrentTypeName() const { return m_currentTypeName; }
    const CharacterRankingInfo& getPickUpInfo() const { return m_pickUpInfo; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }
    gui::Button* getTypeButton() const { return m_pBtnRankingType; }
    gui::LabelTTF* getUpdateTimeLabel() const { return m_pLabelUpdateTime; }
    gui::Image9Slice* getMessageImage() const { return m_pImageNetworkMessagePickUp; }
    gui::LabelTTF* getMessageLabel() const { return m_pLabelNetworkMessagePickUp; }
    CharacterDetailRankingRecordListArea* getListArea() const { return m_pListArea.get(); }
    const std::vector<engine::RefPtr<CharacterDetailRankingPicUpRecord>>& getCards() const { return m_cards; }

protected:
    CharacterDetailRankingPage();
    ~CharacterDetailRankingPage() override;

private:
    bool init(const std::shared_ptr<gui::Component>& pParent);
    bool initComponent();
    void createPickUpRecord();
    void addEvent();
    void removeEvent();
    void requestPickUp();
    void startAnimationMessageRanking();
    void eraseMessageRanking();
    void errorMessageRanking();
    void emptyMessageRanking();
    CharacterDetailRankingPicUpRecord* findCard(int type) const;

    std::shared_ptr<gui::Component> m_pRoot;
    std::shared_ptr<gui::DropDownList> m_pDropDownList;
    gui::Group* m_pGroupBase = nullptr;
    gui::LabelTTF* m_pLabelUpdateTime = nullptr;
    gui::Button* m_pBtnRankingType = nullptr;
    gui::Group* m_pGroupPicUpRanking = nullptr;
    gui::Image9Slice* m_pImageNetworkMessagePickUp = nullptr;
    gui::LabelTTF* m_pLabelNetworkMessagePickUp = nullptr;
    std::string m_currentTypeName;
    std::shared_ptr<CharacterDetailRankingRecordListArea> m_pListArea;
    CharacterRankingInfo m_pickUpInfo;
    std::vector<engine::RefPtr<CharacterDetailRankingPicUpRecord>> m_cards;
    bool m_isBusy = false;
};

} // namespace jqv
