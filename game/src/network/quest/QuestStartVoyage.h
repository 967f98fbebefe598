#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to starting a voyage.
class QuestStartVoyage : public NetworkObject {
public:
    // Autoreleased.
    static QuestStartVoyage* create() { return engine::finishCreate(new QuestStartVoyage(), true); }

    int result{};

private:
    QuestStartVoyage() = default;
    ~QuestStartVoyage() override = default;
};

} // namespace jqv
