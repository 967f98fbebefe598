#pragma once

#include "quest_gui/board/QuestBoardMessage.h"

namespace jqv {

// The recommendation pop-up of the chapter window's scenario tab.
class QuestBoardMessageScenario : public QuestBoardMessage {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestBoardMessageScenario.lua";

    static void createOrOpen(const CreateParam& param);
    // Autoreleased; null when the layout or a part is missing.
    static QuestBoardMessageScenario* create(const CreateParam& param);

    const char* getRootComponentsFilePath() const override { return kLayoutFile; }

protected:
    QuestBoardMessageScenario() = default;
    ~QuestBoardMessageScenario() override;
};

} // namespace jqv
