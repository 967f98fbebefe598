#pragma once

#include "battle/ui/TargetSelector.h"

#include "protocol/battle_quest/t_SkillUID.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace jqv {

class BoutItemOne;
class BoutSystem;
class CommandSkillSelectorView;
class EscapeButton;
class ItemSelectorView;

// The player's command menu in a bout: the item bar, the confirm plate, the target and the escape
// button. Command skills are used on the player's choice, exclusive skills whenever they are
// castable; one skill request is pending at a time.
class CommandSkillSelector : public engine::Ref {
public:
    struct Entry {
        std::uint64_t item = 0;
        GmClProto::t_SkillUID skill;
    };

    static constexpr int kSlotExclusive = 1;
    static constexpr int kSlotCommand = 2;
    static constexpr float kConfirmX = 960.0f - 320.0f;
    static constexpr float kConfirmY = 400.0f;
    static constexpr int kConfirmPriority = 19;
    static constexpr int kItemBarPriority = 17;
    static constexpr float kNarrowBarMargin = 100.0f;
    static constexpr int kWideBarSlots = 6;
    // The escape request is repeated at most this often while its conditions hold.
    static constexpr std::uint64_t kEscapeRepeatMilliseconds = 1000;

    static CommandSkillSelector* create(BoutSystem& bout, std::uint64_t executor);

    void terminate();
    void addItem(const BoutItemOne& item, std::uint32_t orderIndex, std::uint32_t maxCount);
    void addSkill(std::uint64_t item, const GmClProto::t_SkillUID& skill, int slotType, int remaining,
                  int max);
    void addCommandSkill(std::uint64_t item, const GmClProto::t_SkillUID& skill);
    void addExclusiveSkill(std::uint64_t item, const GmClProto::t_SkillUID& skill);
    void updateSelector();
    void useCommandSkill(std::uint64_t item);
    // An answer for another index than the pending one is ignored.
    void receiveBattleBoutEventUseSkill(int requestIndex, int result);
    // True when the index answers the pending request (or both are none).
    bool setRespondingSkillRequestIndex(int index);
    void resetSkillRequestSent();
    void displayConfirmUI(std::uint64_t item);
    void hideUI(const GmClProto::t_SkillUID& skill);
    void displaySkillDetailWindow(std::uint64_t item);
    void setCurrentEquippedItem(std::uint64_t item) { m_equippedItem = item; }
    std::uint64_t getCurrentEquippedItem() const { return m_equippedItem; }
    void setupEscapeButton(std::uint64_t executor, const GmClProto::t_SkillUID& skill, unsigned skillCost,
                           unsigned energyCost, std::uint64_t castableTime);
    void updateEscapeCastableTime(std::uint64_t time);
    void setSkillSealed(const GmClProto::t_SkillUID& skill, std::uint64_t item, std::uint64_t released);
    void setCommandSkillSurplus(const GmClProto::t_SkillUID& skill, int remaining, int max);
    // The hit's miss or guard mark over the icon of the item that carries the skill.
    void setAntiEffect(const GmClProto::t_SkillUID& skill, int hitEffectClass, int hitEffectId);
    bool isCommandSkill(const GmClProto::t_SkillUID& skill) const;
    Entry getItemUIDBySkillUID(const GmClProto::t_SkillUID& skill) const;
    // The item's command entry, or a zero entry.
    Entry getCommandEntry(std::uint64_t item) const;
    void startItemlView();
    void endOperative();
    void setTargetSelectorStatus(TargetSelectorStatus status);
    void setCurrentTargetCUID(std::uint64_t uid);
    void updateTargetSelector();
    void updateEPStatus();
    int getExecutorGender() const;
    std::uint64_t getExecutorCUID() const;
    std::uint64_t getCurrentTargetCUID() const;

    // The battle core's charge, cancel and execute events of the executor.
    void onChargeSkill();
    void setCharging(bool charging) { m_isCharging = charging; }
    bool isCharging() const { return m_isCharging; }
    void setEscapeRequested(bool requested) { m_isEscapeRequested = requested; }
    bool isEscapeRequested() const { return m_isEscapeRequested; }
    void setEscapeSkillUID(const GmClProto::t_SkillUID& skill) { m_escapeSkill = skill; }
    const GmClProto::t_SkillUID& getEscapeSkillUID() const { return m_escapeSkill; }

    const std::vector<Entry>& getCommandSkills() const { return m_commandSkills; }
    const std::vector<Entry>& getExclusiveSkills() const { return m_exclusiveSkills; }
    bool isRequestAllowed() const { return m_requestAllowed; }
    int getRespondingRequestIndex() const { return m_respondingIndex; }
    bool isConfirmShown() const { return m_confirmShown; }
    ItemSelectorView* getItemSelectorView() const { return m_pItemView.get(); }
    CommandSkillSelectorView* getSkillView() const { return m_pSkillView.get(); }
    EscapeButton* getEscapeButton() const { return m_pEscapeButton.get(); }
    TargetSelector* getTargetSelector() const { return m_pTargetSelector.get(); }

protected:
    CommandSkillSelector() = default;
    ~CommandSkillSelector() override = default;

private:
    bool init(BoutSystem& bout, std::uint64_t executor);
    bool initSkillView(BoutSystem& bout);
    bool initItemView();
    bool initTargetSelector(BoutSystem& bout, std::uint64_t executor);
    void updateExclusiveSkill();
    void updateCommandSkills();
    // True when the escape went out (or waits for its repeat): nothing else runs this frame.
    bool updateEscape(std::uint64_t now);
    void sendEscapeRequest() const;

    std::vector<Entry> m_commandSkills;
    std::vector<Entry> m_exclusiveSkills;
    GmClProto::t_SkillUID m_escapeSkill;
    std::uint64_t m_equippedItem = 0;
    engine::RefPtr<ItemSelectorView> m_pItemView;
    engine::RefPtr<CommandSkillSelectorView> m_pSkillView;
    engine::RefPtr<EscapeButton> m_pEscapeButton;
    engine::RefPtr<TargetSelector> m_pTargetSelector;
    bool m_isCharging = false;
    bool m_isEscapeRequested = false;
    int m_respondingIndex = -1;
    bool m_requestAllowed = true;
    bool m_confirmShown = false;
    // The skill on the confirm plate, whose view keeps only a 64-bit key of it.
    GmClProto::t_SkillUID m_plateSkill;
    // The sequence time of the last escape request while the player's escape stands.
    std::optional<std::uint64_t> m_escapeSentAt;
};

} // namespace jqv
