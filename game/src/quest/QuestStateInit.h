#pragma once

#include "quest/QuestStateBase.h"

namespace jqv {

class QuestInfoStateInit;

// The quest is being set up: the client reports ready once the field fades in, then every 5 s.
class QuestStateInit : public QuestStateBase {
public:
    static QuestStateInit* create(const QuestInfoStateInit* info);

    // Re-initialising the Init state changes nothing.
    void initFrom(const QuestInfoStateInit* /*info*/) {}
    int getState() const override { return 1; }
    void update(float dt) override;
    // Sends the ready notice now and arms the 5 s repeat (one repeat, however often it is called).
    void setSendReadyOn();

    static constexpr float kReadyInterval = 5.0F;

private:
    QuestStateInit() = default;
    ~QuestStateInit() override = default;
};

} // namespace jqv
