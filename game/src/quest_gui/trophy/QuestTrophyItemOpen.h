#pragma once

#include "quest/QuestTrophyBaseItem.h"

#include "engine/base/Ref.h"

#include <memory>

namespace jqv {

namespace gui {
class Component;
class Group;
class Image;
class Label;
} // namespace gui

// One row of the trophy box: the trophy's title picture, "name x count" and one reward icon per
// unit of the count in rows of five.
class QuestTrophyItemOpen : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/quest/trophy/guiQuestTrophyItemOpen.lua";
    static constexpr int kIconsPerRow = 5;
    // A server count beyond this shows no more icons; the label still gives the count.
    static constexpr int kMaxIcons = 100;
    static constexpr float kMaxNameWidth = 300.0F;

    // Autoreleased; null when the layout misses a part, the rarity is unknown or no icon is made.
    static QuestTrophyItemOpen* create(const QuestTrophyBaseItem& item);
    static bool isAcceptedRarity(unsigned rarity);

    gui::Component* getComponent() const { return m_pRoot.get(); }
    const QuestTrophyBaseItem& getItem() const { return m_item; }
    // The rows of icons.
    int getItemLineNum() const;

private:
    explicit QuestTrophyItemOpen(const QuestTrophyBaseItem& item) : m_item(item) {}
    bool init();
    void addIcons();
    void setupTitle();

    std::shared_ptr<gui::Component> m_pRoot;
    QuestTrophyBaseItem m_item;
    gui::Group* m_pGroupItem = nullptr;
    gui::Label* m_pLabelTrophyName = nullptr;
    gui::Image* m_pImageTrophyTitle = nullptr;
};

} // namespace jqv
