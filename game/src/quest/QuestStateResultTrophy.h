/*
 * Declares the quest state that carries opened trophies; create fills a new object through
 * initFrom, and readers then take the list by const reference.
 */
#pragma once

#include "quest/QuestStateBase.h"
#include "quest/QuestTrophyOpenData.h"

#include <vector>

namespace jqv {

class QuestInfoStateResultTrophy;

// The trophies opened after the result (state 7).
class QuestStateResultTrophy : public QuestStateBase {
public:
    static QuestStateResultTrophy* create(const QuestInfoStateResultTrophy* info);

    void initFrom(const QuestInfoStateResultTrophy* info);
    int getState() const override { return 7; }
    const std::vector<QuestTrophyOpenData>& getItems() const { return m_items; }

private:
    QuestStateResultTrophy() = default;
    ~QuestStateResultTrophy() override = default;

    // One entry per item of the message, in message order; a later initFrom replaces them.
    std::vector<QuestTrophyOpenData> m_items;
};

} // namespace jqv
