#pragma once

#include "quest/QuestTrophyOpenData.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv {

class QuestItemIcon;

namespace gui {
class Component;
class Group;
class Image;
class Image9Slice;
class LabelTTF;
} // namespace gui

// One trophy of the trophy opening: its name and mark, an unopened icon for every piece nothing
// came out of, and the items it turned into, opening one after another.
class QuestResultTrophyOpenListItem : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/quest/result/guiQuestResultTrophyOpenListItem.lua";
    static constexpr int kIconsPerRow = 5;
    static constexpr float kRowWidth = 470.0f;
    static constexpr float kRowHeight = 90.0f;
    static constexpr float kRowGap = 5.0f;
    static constexpr float kBottomMargin = 8.0f;
    static constexpr float kNameWidthMax = 300.0f;
    // A server count beyond this is still named in full, but only this many icons are laid out.
    static constexpr int kIconMax = 100;
    static constexpr int kKindLotItem = 5;
    static constexpr int kKindSixthSense = 17;

    static QuestResultTrophyOpenListItem* create(const QuestTrophyOpenData& trophy,
                                                 std::function<void()> callback);

    bool init();
    gui::Component* getComponent() const { return m_pRoot.get(); }
    // Starts the next icon that animates; runs the completion once every icon has opened.
    void openTrophy();

    const QuestTrophyOpenData& getTrophy() const { return m_trophy; }
    const std::vector<std::shared_ptr<QuestItemIcon>>& getIcons() const { return m_icons; }
    gui::Group* getGroupItem() const { return m_pGroupItem.get(); }
    gui::LabelTTF* getLabelName() const { return m_pLabelName.get(); }
    bool isDone() const { return m_done; }
    void setOpenAtOnce(bool atOnce) { m_openAtOnce = atOnce; }

protected:
    QuestResultTrophyOpenListItem(const QuestTrophyOpenData& trophy, std::function<void()> callback);
    ~QuestResultTrophyOpenListItem() override;

private:
    bool setupItemList();
    void setupTrophy();
    bool setupComponentHeight();
    std::shared_ptr<QuestItemIcon> createIcon(int type, bool opened);

    std::function<void()> m_callback;
    bool m_openAtOnce = false;
    bool m_done = false;
    engine::RefPtr<gui::Component> m_pRoot;
    QuestTrophyOpenData m_trophy;
    std::vector<std::shared_ptr<QuestItemIcon>> m_icons;
    engine::RefPtr<gui::Group> m_pGroupItem;
    engine::RefPtr<gui::LabelTTF> m_pLabelName;
    engine::RefPtr<gui::Image> m_pImageMark;
    engine::RefPtr<gui::Image9Slice> m_pImage9BG;
};

} // namespace jqv
