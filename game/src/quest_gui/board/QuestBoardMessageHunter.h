#pragma once

#include "quest_gui/board/QuestBoardMessage.h"

namespace jqv {

// The recommendation pop-up of the chapter window's hunter tab.
class QuestBoardMessageHunter : public QuestBoardMessage {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestBoardMessageHunter.lua";

    static void createOrOpen(const CreateParam& param);
    // Autoreleased; null when the layout or a part is missing.
    static QuestBoardMessageHunter* create(const CreateParam& param);

    const char* getRootComponentsFilePath() const override { return kLayoutFile; }

protected:
    QuestBoardMessageHunter() = default;
    ~QuestBoardMessageHunter() override;
};

} // namespace jqv
