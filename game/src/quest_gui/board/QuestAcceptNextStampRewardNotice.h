#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>

namespace jqv::gui {
class BMFontLabelNumber;
class Group;
class Image;
} // namespace jqv::gui

namespace jqv {

class QuestRewardIconBoard;

// The accept window's panel of a stamp quest's next stamp reward: its icon, the stamp and how many
// more clears it takes.
class QuestAcceptNextStampRewardNotice : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestAcceptNextStampRewardNotice.lua";

    // Autoreleased; null when a part is missing or the quest has no next reward to show.
    static QuestAcceptNextStampRewardNotice* create(int questID);

    using gui::Component::init;
    bool init(int questID);
    // true when the quest has a next reward to show; false leaves the panel as it was.
    bool setup(int questID);

    QuestRewardIconBoard* getRewardIcon() const { return m_pRewardIcon.get(); }
    gui::BMFontLabelNumber* getNumberCount() const { return m_pLabelNumberCount.get(); }

protected:
    QuestAcceptNextStampRewardNotice() = default;
    ~QuestAcceptNextStampRewardNotice() override;

private:
    std::int32_t m_questID = 0;
    std::shared_ptr<QuestRewardIconBoard> m_pRewardIcon;
    std::shared_ptr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pGroupIconBase;
    engine::RefPtr<gui::BMFontLabelNumber> m_pLabelNumberCount;
    engine::RefPtr<gui::Image> m_pImageStamp;
};

} // namespace jqv
