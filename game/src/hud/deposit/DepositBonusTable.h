#pragma once

#include "base/event/EventDispatcher.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

namespace GmClProto {
class t_GmDepositBonusRows;
}

namespace jqv {

// The server's deposit bonus tiers, by ascending border.
class DepositBonusTable {
public:
    struct DepositBonus {
        int borderPoint = 0;
        int iconId = 0;
        // Kept as received; nothing shows it.
        std::string explainText;
    };

    enum DepositBonusEventType { kEvent_Updated = 0 };

    static DepositBonusTable* getInstance();

    void initialize();
    void terminate();
    // An empty list keeps the current rows; otherwise the rows are replaced and `kEvent_Updated` is
    // dispatched.
    void setTable(const GmClProto::t_GmDepositBonusRows& rows);

    const std::vector<DepositBonus>& getTable() const { return m_table; }

    EventDispatcher<DepositBonusEventType, std::function<void(engine::Ref*)>> event;

private:
    std::vector<DepositBonus> m_table;
};

} // namespace jqv
