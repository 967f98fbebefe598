#pragma once

#include "quest/port/QuestNavigationPort.h"

namespace jqv {

// Every new quest owns a navigation that shows its destinations on the field.
class QuestFieldNavigation final : public QuestNavigationPort {
public:
    std::shared_ptr<QuestMarkerHolder> create() override;
};

} // namespace jqv
