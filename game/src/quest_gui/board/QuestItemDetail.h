/*
 * Declares a pop-up that keeps references to three layout parts and fills them from a parameter
 * object, both at creation and when the open window is reused.
 */
#pragma once

#include "quest/port/ItemSummary.h"
#include "quest_gui/QuestPopUpDetail.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

namespace gui {
class Group;
class Label;
} // namespace gui

// The pop-up of one reward item: its icon, name and description.
class QuestItemDetail : public QuestPopUpDetail {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestItemDetail.lua";
    // updateInfo writes this into the reward source from which the icon is made.
    static constexpr int kSourceKind = 5;

    // A copy of the item shown.
    struct CreateParam {
        // Taken by value and moved in, so the pop-up does not depend on the caller's item.
        explicit CreateParam(ItemSummary shown) : item(std::move(shown)) {}
        ItemSummary item;
    };

    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    static QuestItemDetail* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);

    // Can be called again on an open window; a null parameter leaves the shown item as it is.
    void updateInfo(const std::shared_ptr<CreateParam>& pParam);

    gui::Group* getGroupIconBase() const { return m_pGroupIconBase.get(); }
    gui::Label* getLabelName() const { return m_pLabelName.get(); }
    gui::Label* getLabelExplain() const { return m_pLabelExplain.get(); }

protected:
    QuestItemDetail() = default;
    ~QuestItemDetail() override = default;

private:
    bool initComponent();

    engine::RefPtr<gui::Group> m_pGroupIconBase;
    engine::RefPtr<gui::Label> m_pLabelExplain;
    engine::RefPtr<gui::Label> m_pLabelName;
};

} // namespace jqv
