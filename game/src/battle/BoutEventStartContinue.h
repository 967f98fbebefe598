#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// The continue offer to the player's beaten character: its commands stop, the price is stored and the
// continue screen is asked for.
class BoutEventStartContinue : public BoutEvent {
public:
    BoutEventStartContinue(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                           std::uint64_t time, std::uint64_t character, int price);

    bool execute(std::uint64_t time, float timeScale) override;
    std::uint64_t getCharacter() const { return m_character; }
    int getPrice() const { return m_price; }

protected:
    ~BoutEventStartContinue() override = default;

private:
    std::uint64_t m_character;
    int m_price;
};

} // namespace jqv
