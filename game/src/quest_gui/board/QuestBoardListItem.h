#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Action;
}

namespace jqv {

class QuestRewardIcon;

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
class Label;
} // namespace gui

// One quest row of the quest board: name, target picture, next reward or kind icon, new and cleared
// marks, the community marks, the special rules, the difficulty and the accept conditions, either at
// the right side or as a cover over a row that cannot be accepted. Alternating marks take turns.
// The row refreshes itself when the acceptable list or the community join state changes.
class QuestBoardListItem : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestBoardListItem.lua";
    static constexpr const char* kEntryActionName = "IconStageIn";
    static constexpr float kEntrySeconds = 0.2f;
    static constexpr float kNameWidth = 285.0f;
    // One mark of a cycle: fade in, hold, fade out.
    static constexpr float kChangeFadeSeconds = 0.6f;
    static constexpr float kChangeStepSeconds = 1.8f;

    struct CreateInfo {
        std::int32_t questID = 0;
        bool touchEnabled = false;
        std::function<void(int)> touchCallback;
        std::function<void(int)> holdCallback;
    };

    // The requirement of one accept condition, at the right side and as a cover.
    class AcceptNumComponent {
    public:
        static constexpr int kKindOverallPower = 1;
        static constexpr int kKindBattlePoint = 2;
        static constexpr int kKindMoney = 3;

        struct Info {
            std::int32_t questID = 0;
            std::int32_t minimum = 0;
            std::int32_t current = 0;
            std::int32_t kind = 0;
        };

        AcceptNumComponent(gui::Component* pWindow, const Info& info);

        void updateInfo(const Info& info);
        const Info& getInfo() const { return m_info; }
        // The value the own character has of this condition now.
        static std::int32_t currentValue(int kind);

        bool isVisibledOfRightSide() const;
        bool isVisibledOfCover() const;
        void visibledOnOfRightSide();
        void visibledOnOfCover();
        void visibledOffOfRightSide();
        void visibledOffOfCover();
        void stopAllActionOfRightSide();
        void stopAllActionOfCover();

        gui::Group* getRightSide() const { return m_pRightSide.get(); }
        gui::Group* getCover() const { return m_pCover.get(); }

    private:
        void init(gui::Component* pWindow, const Info& info);
        void createComponentOfRightSide();
        void createComponentOfCover();
        gui::Group* createGroup(const char* head, const char* sheet, const char* unit,
                                engine::RefPtr<gui::BMFontLabelNumber>& pNumber) const;

        Info m_info;
        engine::RefPtr<gui::Component> m_pWindow;
        engine::RefPtr<gui::Group> m_pRightSide;
        engine::RefPtr<gui::BMFontLabelNumber> m_pRightSideNumber;
        engine::RefPtr<gui::Group> m_pCover;
        engine::RefPtr<gui::BMFontLabelNumber> m_pCoverNumber;
    };

    static QuestBoardListItem* create(const CreateInfo& info);

    using gui::Component::init;
    bool init(const CreateInfo& info);
    void onEnter() override;
    void onExit() override;

    void updateInfo(const CreateInfo& info);
    void updateQuestID(int questID);
    void setAddInfoView(bool view);
    void updateDisplay(engine::Ref* pObject);
    void runAction(const std::vector<std::string>& args);
    void runAction(float delay);
    // The repeating turn of one of `count` alternating marks; `offset` moves on to the next mark.
    static engine::Action* createActionByChangeInfo(int count, float& offset);
    void removeSpecialRuleMark();

    void onEventCallBackBtnTouch(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEventCallBackBtnTouchHold(gui::Component* pSender, gui::EventArgs* pArgs);

    int getQuestID() const { return m_questID; }
    const std::vector<AcceptNumComponent>& getAcceptNumComponents() const { return m_acceptNumComponents; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Button* getButtonBG() const { return m_pBtnBG.get(); }
    gui::Group* getGroupName() const { return m_pGroupName.get(); }
    gui::Image* getImageTarget() const { return m_pImageTarget.get(); }
    gui::Image* getImageClear() const { return m_pImageClear.get(); }
    gui::Image* getImageNew() const { return m_pImageNew.get(); }
    gui::Label* getLabelQuestName() const { return m_pLabelQuestName.get(); }
    gui::Group* getGroupBase() const { return m_pGroupBase.get(); }
    gui::Group* getGroupDifficulty() const { return m_pGroupDifficulty.get(); }
    gui::Image* getImageFriend() const { return m_pImageFriend.get(); }
    gui::Image* getImageClan() const { return m_pImageClan.get(); }
    gui::Image* getImageParty() const { return m_pImageParty.get(); }
    gui::Group* getGroupSpecialRuleBattle() const { return m_pGroupSpecialRuleBattle.get(); }
    QuestRewardIcon* getRewardIcon() const { return m_pRewardIcon.get(); }
    gui::Group* getGroupRewardIconBase() const { return m_pGroupRewardIconBase.get(); }
    gui::Image* getImageKindIcon() const { return m_pImageKindIcon.get(); }
    // The width the name may take, as the last refresh measured it.
    float getNameWidthAllowed() const { return m_nameWidthAllowed; }

protected:
    QuestBoardListItem() = default;
    ~QuestBoardListItem() override = default;

private:
    bool initComponent(const CreateInfo& info);
    void setupNew();
    void setupClear();
    void setupJoinView();
    void setupQuestName();
    void setupTargetImage();
    void setupSpecialRuleMark();
    void setupDifficulty();
    void setupAcceptPointInfo();
    void setupAcceptPointInfoOfRightSide();
    void setupAcceptPointInfoOfCover();
    void acntionOverallPowerView();
    gui::Component* setupRewardIcon();
    void refreshAcceptValues();
    static void takeTurns(const std::vector<gui::Component*>& marks);

    std::function<void(int)> m_touchCallback;
    std::function<void(int)> m_holdCallback;
    engine::RefPtr<gui::Component> m_pRoot;
    std::int32_t m_questID = 0;
    bool m_addInfoView = true;
    bool m_touchEnabled = false;
    engine::RefPtr<gui::Button> m_pBtnBG;
    engine::RefPtr<gui::Group> m_pGroupName;
    engine::RefPtr<gui::Image> m_pImageTarget;
    engine::RefPtr<gui::Image> m_pImageClear;
    engine::RefPtr<gui::Image> m_pImageNew;
    engine::RefPtr<gui::Label> m_pLabelQuestName;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Group> m_pGroupDifficulty;
    engine::RefPtr<gui::Image> m_pImageFriend;
    engine::RefPtr<gui::Image> m_pImageClan;
    engine::RefPtr<gui::Image> m_pImageParty;
    engine::RefPtr<gui::Group> m_pGroupSpecialRuleBattle;
    engine::RefPtr<QuestRewardIcon> m_pRewardIcon;
    engine::RefPtr<gui::Group> m_pGroupRewardIconBase;
    engine::RefPtr<gui::Image> m_pImageKindIcon;
    std::vector<AcceptNumComponent> m_acceptNumComponents;
    float m_nameWidthAllowed = kNameWidth;
};

} // namespace jqv
