#pragma once

#include "battle/BoutEnchantName.h"
#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

class BoutCharacter;

// The names of the statuses started on one character, stacked above it: at most three at a time,
// the oldest leaving a second after they appear and then one every quarter second.
class BoutEnchantQueue : public BoutObject<BoutEnchantQueue> {
public:
    static constexpr int kDisplayPriority = 8;
    static constexpr std::size_t kShownNames = 3;
    static constexpr std::uint64_t kFirstFlick = 1000;
    static constexpr std::uint64_t kFlickInterval = 250;

    // On the battle's bout field; null when the character is not in that bout.
    static BoutEnchantQueue* create(std::uint64_t character, float x, float y);

    bool isActive() const override { return true; }
    void addEnchantName(const std::string& text);
    void startPlay();
    // The queue's character in the battle's bout; null once it is gone.
    BoutCharacter* findCharacter() const;

    std::uint64_t getCharacterUID() const { return m_character; }
    const std::vector<engine::RefPtr<BoutEnchantName>>& getNames() const { return m_names; }
    std::uint64_t getNextFlickTime() const { return m_nextFlickTime; }

    float stateActive(float time);

    void onEnter() override;
    void onExit() override;

protected:
    explicit BoutEnchantQueue(std::uint64_t character) : m_character(character) {}
    ~BoutEnchantQueue() override;

private:
    using BoutObject<BoutEnchantQueue>::init;
    bool init(float x, float y);
    void moveNames();
    void quitAll();
    void flick();
    void removeAll();

    std::uint64_t m_character;
    std::vector<engine::RefPtr<BoutEnchantName>> m_names;
    std::uint64_t m_nextFlickTime = 0;
};

} // namespace jqv
