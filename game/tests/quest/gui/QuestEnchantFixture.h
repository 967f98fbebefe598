/*
 * Prepares the quest enchant tests: ports that a test can steer for the player's points and the
 * location bonus, a layout for the enchant panel, and helpers that fill the enchant table and make
 * quests offering enchants. The fixture installs both ports as members, and startEnchants adds the
 * layout and starts the game. Prices live in a singleton table, which the fixture empties at the
 * end.
 */
#pragma once

#include "QuestGuiFixture.h"

#include "hud/port/OwnCharacterPort.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/gui/port/LocationBonusPort.h"

#include <functional>
#include <map>
#include <utility>

namespace questgui {

// The player's payment points, with the listeners that hear their change.
class PointsPort : public jqv::OwnCharacterPort {
public:
    unsigned getPaymentPoint() const override { return paid; }
    unsigned getFreePaymentPoint() const override { return free; }
    void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener) override
    {
        // Listeners are keyed by owner, so a second registration by the same owner replaces its
        // first.
        listeners[pOwner] = listener;
    }
    void removePaymentPointListener(const void* pOwner) override { listeners.erase(pOwner); }
    void change(unsigned newPaid)
    {
        // The new value is stored before anyone is told, because listeners read it back through
        // getPaymentPoint.
        paid = newPaid;
        // Iterating over a copy lets a listener add or remove registrations while it runs. One
        // that is removed during the round is still called in that round.
        const auto copy = listeners;
        for (const auto& entry : copy) {
            entry.second();
        }
    }

    unsigned paid = 0;
    // Written directly by tests; unlike change, this tells no listener.
    unsigned free = 0;
    std::map<const void*, std::function<void()>> listeners;
};

// One free enchant per nearby character, less those already used; the board finds `found`.
class BonusPort : public jqv::LocationBonusPort {
public:
    int getBonusNum(int kind, int characterCount, int alreadyUsed) const override
    {
        // Three characters with one already used give 2; one character with three used gives 0
        // instead of a negative number. Other bonus kinds give nothing.
        return kind == kBonusQuestEnchant ? std::max(0, characterCount - alreadyUsed) : 0;
    }
    void openGpsBoard(const BoardCallback& onClose, int alreadyUsed) override
    {
        ++boardOpened;
        lastAlreadyUsed = alreadyUsed;
        // The board closes at once: the callback runs before openGpsBoard returns, after the
        // counters have been updated.
        onClose(found);
    }
    void requestGpsPlayerFriendListAdd(const Characters& characters) override
    {
        friendsAdded.push_back(characters);
    }

    Characters found;
    int boardOpened = 0;
    // -1 means that the board was not opened, since 0 is a valid number of used bonuses.
    int lastAlreadyUsed = -1;
    std::vector<Characters> friendsAdded;
};

inline BonusPort::Characters nearby(int count)
{
    BonusPort::Characters characters;
    for (int i = 0; i < count; ++i) {
        // Each character gets its own id, counting from 100: nearby(2) gives 100 and 101.
        characters.emplace_back(0, static_cast<std::uint32_t>(100 + i));
    }
    return characters;
}

inline std::string enchantLayout()
{
    return layout(root({group("groupBufEnchantNoticeRoot"), group("groupBufEnchantRoot"),
                        nineSlice("image9BufEnchant", 400, 100), group("groupBufEnchant"),
                        nineSlice("image9BufEnchantNotice", 400, 100), image("imageBufBalloon"),
                        image("imageBufBonusBalloon"), number("numBonusCount"), button("btnGPS")},
                       600, 160));
}

// Enchants of the given prices at indices 0, 1, ...; icon ids follow the indices.
inline void setEnchants(const std::vector<int>& prices)
{
    GmClProto::t_QuestEnchantSrcDataArray table;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        GmClProto::t_QuestEnchantSrcData enchant;
        enchant.index = static_cast<int>(i);
        // Icon ids start at 1, so a mix-up of icon and index shows.
        enchant.iconid = static_cast<int>(i + 1);
        enchant.price = prices[i];
        table.add(enchant);
    }
    jqv::QuestSrcEnchantTable::getInstance().setSrc(table);
}

// availableBits has one bit per table index, so 5 offers indices 0 and 2. A nonzero money adds a
// condition of kind 3 with equal minimum and maximum; 0 adds none.
inline GmClProto::t_QuestSrcData enchantQuest(int id, int availableBits, int money = 0)
{
    GmClProto::t_QuestSrcData record = questtest::quest(id, 1);
    record.available_enchant_bit = availableBits;
    if (money != 0) {
        GmClProto::t_QuestConditionMinMax condition;
        condition.kind = 3;
        condition.condition_min = money;
        condition.condition_max = money;
        record.condition_min_max.add(condition);
    }
    return record;
}

class QuestEnchantFixture : public QuestGuiFixture {
protected:
    // This body runs before the port members are destroyed, so the table is emptied while both
    // ports are still installed.
    ~QuestEnchantFixture() override { jqv::QuestSrcEnchantTable::getInstance().terminate(); }

    // The layout has to be in the package before start takes it. A test can pass a package that
    // already holds further files.
    void startEnchants(resourcetest::StorageContents package = resourcetest::StorageContents())
    {
        package.file("gui/quest/board/guiQuestEnchant.lua", enchantLayout());
        start(std::move(package));
    }

    // The cast relies on the port being the PointsPort made below; a fixture that installs another
    // type must not call this.
    PointsPort& points() const { return static_cast<PointsPort&>(*m_pointsPort); }
    BonusPort& bonus() const { return static_cast<BonusPort&>(*m_bonusPort); }

    testkit::ScopedPort<jqv::OwnCharacterPort> m_pointsPort{std::make_unique<PointsPort>()};
    testkit::ScopedPort<jqv::LocationBonusPort> m_bonusPort{std::make_unique<BonusPort>()};
};

} // namespace questgui
