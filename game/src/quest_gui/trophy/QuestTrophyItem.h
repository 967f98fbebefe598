#pragma once

#include "quest/QuestTrophyBaseItem.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Label;
} // namespace gui

// One trophy row of the quest result's recovery list: the icon and background frames of its
// rarity and "name x count"; in view state 2 a recovery cover with its button shows over it.
class QuestTrophyItem : public engine::Ref {
public:
    enum TrophyViewState : int { kViewState_List = 1, kViewState_Recovery = 2 };

    // An engine-boxed copy of the trophy's fields.
    class tCCQuestTrophyBaseItem : public engine::Ref {
    public:
        explicit tCCQuestTrophyBaseItem(const QuestTrophyBaseItem& item) : m_item(item) {}
        const QuestTrophyBaseItem& get() const { return m_item; }

    private:
        QuestTrophyBaseItem m_item;
    };

    static constexpr const char* kLayoutPath = "gui/quest/trophy/guiTrophyItem.lua";

    // Autoreleased; null when the layout or one of its parts is missing.
    static QuestTrophyItem* create(const QuestTrophyBaseItem& item, TrophyViewState viewState);
    // The frames of a rarity: 0, 1 and anything else.
    static const char* iconFramePath(unsigned rarity);
    static const char* backgroundFramePath(unsigned rarity);

    gui::Component* getComponent() const { return m_pRoot.get(); }
    const QuestTrophyBaseItem& getItem() const { return m_item; }
    TrophyViewState getViewState() const { return m_viewState; }
    void setViewState(TrophyViewState viewState);

    void onEventCallBackBtnTouchUp(gui::Component* pSender, gui::EventArgs* pArgs);

private:
    QuestTrophyItem(const QuestTrophyBaseItem& item, TrophyViewState viewState);
    bool init();
    bool findParts();
    void applyViewState();

    TrophyViewState m_viewState;
    std::shared_ptr<gui::Component> m_pRoot;
    QuestTrophyBaseItem m_item;
    gui::Image* m_pImageIcon = nullptr;
    gui::Label* m_pLabelName = nullptr;
    gui::Group* m_pGroupRevocationCover = nullptr;
    gui::Image* m_pImageRecovery = nullptr;
    gui::Image* m_pImageOpen = nullptr;
    gui::Button* m_pBtnRecovery = nullptr;
    gui::Image* m_pImageFlame = nullptr;
};

} // namespace jqv
