#pragma once

#include "gui/Group.h"
#include "quest_gui/stamp/QuestStampOneView.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <vector>

namespace jqv {

// One row of the stamp card: up to five stamps side by side.
class QuestStampRecord : public gui::Group {
public:
    struct CreateParam {
        std::int32_t rowIndex = 0;
        std::int32_t endCount = 0;
        std::int32_t clearCount = 0;
        std::int32_t questID = 0;
    };

    static QuestStampRecord* create(const CreateParam& param);

    using gui::Group::init;
    bool init(const CreateParam& param);
    // Shows the row's stamps; a recycled row hides the views beyond its own stamps.
    void setup(const CreateParam& param);
    void onStamp();

    const std::vector<engine::RefPtr<QuestStampOneView>>& getViews() const { return m_views; }

protected:
    QuestStampRecord() = default;
    ~QuestStampRecord() override = default;

private:
    std::vector<engine::RefPtr<QuestStampOneView>> m_views;
};

} // namespace jqv
