#pragma once

#include "quest/port/QuestStatePresenterPort.h"

namespace jqv {

// Presents each quest state the quest model reports through the field presentation queue.
class QuestStatePresenter : public QuestStatePresenterPort {
public:
    bool present(QuestOne& quest) override;
};

} // namespace jqv
