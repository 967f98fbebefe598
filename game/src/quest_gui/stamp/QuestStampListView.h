#pragma once

#include "gui/Component.h"
#include "gui/StlScrollDataContainer.h"
#include "quest_gui/stamp/QuestStampRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

namespace gui {
class Scroller;
}

// A quest's stamp card: one stamp per clear up to the card's end count, five to a row, the row of
// the last earned stamp in view.
class QuestStampListView : public gui::Component {
public:
    static constexpr int s_columnMax = 5;
    static constexpr int s_rowViewMax = 5;
    static constexpr float s_stampWidth = 122.0f;
    static constexpr float s_stampHeight = 126.0f;
    static constexpr float s_resultViewHeight = 693.0f;
    static constexpr float s_questboardViewHeight = 560.0f;
    // The card lays out at most this many stamps (200 rows), whatever the master data says.
    static constexpr int s_stampCountMax = 1000;
    static constexpr float kListWidth = 628.0f;
    static constexpr float kRowWidth = 610.0f;

    struct CreateParam {
        std::int32_t questID = 0;
        std::int32_t clearCount = 0;
    };

    using RowList = std::vector<std::shared_ptr<QuestStampRecord::CreateParam>>;
    using RowData = StlScrollDataContainer<RowList>;

    static QuestStampListView* create(const CreateParam& param);

    using gui::Component::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    void setTouchEnabled(bool enabled) override;

    void refresh(const CreateParam& param);
    // Reveals the newest stamp, the one the clear count names.
    void onStamp();
    // The end count the card lays out: the master data's, capped.
    static int getStampEndCount(int questID);

    gui::Scroller* getScroller() const { return m_pScroller.get(); }
    const std::shared_ptr<RowData>& getRowData() const { return m_pRowData; }

protected:
    QuestStampListView() = default;
    ~QuestStampListView() override = default;

private:
    void createScrollerStapList();
    void setupList();
    void setupFocus();
    void bindGrid();
    void unbindGrid();

    std::shared_ptr<RowData> m_pRowData;
    std::shared_ptr<gui::Scroller> m_pScroller;
    std::int32_t m_questID = 0;
    std::int32_t m_clearCount = 0;
};

} // namespace jqv
