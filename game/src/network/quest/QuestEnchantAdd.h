#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to adding an enchant to a quest.
class QuestEnchantAdd : public NetworkObject {
public:
    // Autoreleased.
    static QuestEnchantAdd* create() { return engine::finishCreate(new QuestEnchantAdd(), true); }

    int result{};

private:
    QuestEnchantAdd() = default;
    ~QuestEnchantAdd() override = default;
};

} // namespace jqv
