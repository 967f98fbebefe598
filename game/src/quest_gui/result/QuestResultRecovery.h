/*
 * Declares a node that owns its loaded layout, a copy of the trophies it was given and the rows
 * made from them. Instances come from create, as the constructor and init are private. The button
 * handlers are public members, which init binds to the layout's buttons.
 */
#pragma once

#include "quest/QuestTrophyBaseItem.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include "protocol/battle_quest/t_QuestUID.h"

#include <memory>
#include <vector>

namespace engine {
class ColorLayer;
}

namespace jqv {

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class Label;
class ScrollArea;
} // namespace gui

class QuestTrophyItem;

// The overlay of a quest result that lists the trophies not collected and asks the server to
// collect one or all of them; the collect requests go out on touch-down.
class QuestResultRecovery : public engine::Node {
public:
    // Choice shows the group for recovering one and requests the first trophy; All hides that
    // group and requests everything.
    enum RecoveryViewState : int { kViewState_Choice = 1, kViewState_All = 2 };

    static constexpr const char* kLayoutPath = "gui/quest/result/guiQuestResultRecovery.lua";
    // Kept as text because it goes straight into the label; no arithmetic is done with it.
    static constexpr const char* kGemCost = "55";
    // Out of 255, so the black backdrop covers the scene at about 39 percent.
    static constexpr std::uint8_t kBackdropOpacity = 100;

    // Autoreleased; null when the layout or one of its parts is missing.
    static QuestResultRecovery* create(const GmClProto::t_QuestUID& quest, RecoveryViewState state,
                                       const std::vector<QuestTrophyBaseItem>& trophies);

    void onEnter() override;

    void onEventCallBackBtnTouchUpClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEventCallBackBtnTouchUpGemBuy(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEventCallBackBtnTouchUpRecoveryOnce(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEventCallBackBtnTouchUpRecoveryAll(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Component* getRoot() const { return m_pRoot.get(); }
    const std::vector<engine::RefPtr<QuestTrophyItem>>& getTrophyRows() const { return m_rows; }
    engine::ColorLayer* getBackdrop() const { return m_pBackdrop; }

protected:
    ~QuestResultRecovery() override;

private:
    QuestResultRecovery(const GmClProto::t_QuestUID& quest, RecoveryViewState state,
                        std::vector<QuestTrophyBaseItem> trophies);
    bool init() override;
    bool findParts();
    bool setupTrophyList();
    void setupJemCostOnce();
    void setupJemCostAll();
    void setupBtnEvent();
    bool setupState();
    void sendCollect(int kind, int itemID, int count) const;

    // Keeps the layout alive; the raw part pointers below point into it and are valid only as long
    // as it is.
    std::shared_ptr<gui::Component> m_pRoot;
    GmClProto::t_QuestUID m_quest;
    RecoveryViewState m_viewState;
    // The order matters: the first entry is the one requested in the choice view.
    std::vector<QuestTrophyBaseItem> m_trophies;
    std::vector<engine::RefPtr<QuestTrophyItem>> m_rows;
    // Not owned through this pointer: the node holds it as a child. Null until init has nearly
    // finished, so onEnter tests it.
    engine::ColorLayer* m_pBackdrop = nullptr;
    gui::Button* m_pBtnClose = nullptr;
    gui::Group* m_pGroupRecoveryOnce = nullptr;
    gui::Button* m_pBtnRecoveryOne = nullptr;
    gui::Label* m_pLabelNum = nullptr;
    gui::Label* m_pLabelJem = nullptr;
    gui::Button* m_pBtnRecoveryAll = nullptr;
    gui::Button* m_pBtnJemBuy = nullptr;
    gui::ScrollArea* m_pScrollAreaGetTrophyList = nullptr;
};

} // namespace jqv
