#pragma once

#include "hud/MenuContentWindow.h"
#include "quest/QuestTrophyBaseItem.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Image;
class ScrollArea;
} // namespace gui

class QuestTrophyItemOpen;

// The window of the trophies the party has collected so far in the running quest, as they were
// when it opened: kind 5 first, then kind 17, each by rarity and then item id, highest first.
class QuestTrophyBox : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/quest/trophy/guiTrophyBox.lua";
    static constexpr int kKindTrophy = 5;
    static constexpr int kKindSixthSense = 17;
    static constexpr float kTitleSlideSeconds = 0.2F;

    // Autoreleased; null when the layout or one of its parts is missing.
    static QuestTrophyBox* create(const engine::Rect& rect);

    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    bool init(const engine::Rect& rect) override;

    void recvTrophyInfo(const std::vector<QuestTrophyBaseItem>& trophies);
    const std::vector<engine::RefPtr<QuestTrophyItemOpen>>& getRows() const { return m_rows; }
    gui::Image* getTitle() const { return m_pImageTitle; }

    void onEventBtnTouchEnd(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    QuestTrophyBox() = default;
    ~QuestTrophyBox() override;

private:
    void setupTrophyList();
    void startTitleAnimation();

    std::shared_ptr<gui::Component> m_pRoot;
    std::vector<engine::RefPtr<QuestTrophyItemOpen>> m_rows;
    std::vector<QuestTrophyBaseItem> m_trophies;
    gui::Button* m_pBtnEnd = nullptr;
    gui::ScrollArea* m_pScrollAreaList = nullptr;
    gui::Image* m_pImageTitle = nullptr;
};

} // namespace jqv
