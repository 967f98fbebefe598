#pragma once

#include "quest_gui/board/QuestAcceptEnchantConfirm.h"

namespace jqv {

// The enchant confirmation of enchants added to a running quest, with its own layout.
class QuestAddEnchantConfirm : public QuestAcceptEnchantConfirm {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestAddEnchantConfirm.lua";

    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    static QuestAddEnchantConfirm* create(const std::shared_ptr<CreateParam>& pParam);

    const char* getRootComponentFilePath() const override { return kLayoutFile; }

protected:
    QuestAddEnchantConfirm() = default;
    ~QuestAddEnchantConfirm() override;
};

} // namespace jqv
