#pragma once

#include "CharacterFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "base/time/SteadyTime.h"
#include "battle/BoutSequencer.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include <cstdint>

namespace battletest {

// The pictures the command menu cannot do without, 40 by 40 pixels.
inline void commandFiles(resourcetest::StorageContents& files)
{
    for (const char* pPath :
         {"gui/Battle/lockon004.png", "gui/Battle/bat_escape.png", "gui/Battle/bat_select_parts03.png",
          "gui/Battle/bat_actcom_parts02.png", "gui/Battle/bat_escape_button01.png",
          "gui/npc/npcmessage_popupbase.png", "gui/Battle/bat_select_parts01.png",
          "gui/common_base/field_chatparts05_1.png", "gui/Chat/field_chatparts05_2.png",
          "gui/Battle/base.png", "gui/Battle/trigger001.png", "motion/battle/ep_bead/png/epball_01.png"}) {
        files.file(pPath, avatartest::png(40, 40, {200, 200, 200, 255}));
    }
    files.file("motion/battle/ep_bead/epball_00.qxan", sparkEffect());
    // The pictures of the skill statuses (1, 2, 3) and (1, 2, 4), 56 by 56 pixels.
    DdsFileWriter status = DdsFileWriter::rgba8(56, 56);
    status.pixels.assign(4 * 56 * 56, 255);
    const std::vector<std::uint8_t> bytes = status.bytes();
    for (const char* pName : {"001_002_00003", "001_002_00004"}) {
        for (const char* pSuffix : {"_icon.dds", ".dds"}) {
            files.file(std::string("gui/Battle/abnormal/001_002/") + pName + pSuffix,
                       std::string(bytes.begin(), bytes.end()));
        }
    }
}

// A loading bout with a running sequencer in which the player's character (1, group 10) faces two
// enemies (2 in front, 3 higher up, group 20); skill lists are built by the test. The pictures of
// the command menu, the skill name plate, the EP bead and two skill statuses are in the package.
class CommandFixture : public CharacterFixture {
protected:
    static constexpr std::uint64_t kHero = 1;
    static constexpr std::uint64_t kFront = 2;
    static constexpr std::uint64_t kBack = 3;

    // `pProductions`, when given, is the package's production file; `moreFiles` adds to the package.
    explicit CommandFixture(const battleProduction::data::Root* pProductions = nullptr,
                            const AddFiles& moreFiles = {})
        : CharacterFixture(pProductions, false, [moreFiles](resourcetest::StorageContents& files) {
              commandFiles(files);
              if (moreFiles) {
                  moreFiles(files);
              }
          })
    {
        m_pBout->setupBoutSequencer(0, 0, 0, jqv::steadyMilliseconds(), 1);
    }

    void appearParty()
    {
        appear(kHero, 10, false, 200, 250, 1);
        appear(kFront, 20, true, 700, 200, 2);
        appear(kBack, 20, true, 650, 300, 2);
    }

    bool waitForBout()
    {
        return m_harness.runUntil(
            [this] { return m_pBout->isInitialized() && m_pBout->getBoutSequencer()->isRunning(); }, 600);
    }

    static GmClProto::t_SkillUID skillUid(unsigned int low) { return GmClProto::t_SkillUID(0, 0, 0, low); }

    static GmClProto::t_BattleSkillDetailInfo skill(unsigned int uid, int slotType, int targetType,
                                                    std::uint64_t castable, unsigned int recast = 1000,
                                                    unsigned int energy = 0, int remaining = 0, int max = 0)
    {
        GmClProto::t_BattleSkillDetailInfo detail;
        detail.tBattleSkillInfo = GmClProto::t_BattleSkillInfo(skillUid(uid), 500 + uid, 3);
        detail.tBattleSkillSrcInfo.strSkillName = tavol::string("skill");
        detail.tBattleSkillSrcInfo.targetType.value = targetType;
        detail.tBattleSkillSrcInfo.iSlotType = slotType;
        detail.uEnergyCost = energy;
        detail.tCastableTime = GmClProto::pairFromUInt64<GmClProto::t_SequenceTime>(castable);
        detail.tRecastTime = GmClProto::pairFromUInt64<GmClProto::t_SequenceTime>(recast);
        detail.tUsableCountInfo.iRemaining = remaining;
        detail.tUsableCountInfo.iMax = max;
        return detail;
    }

    static GmClProto::t_BattleItemInfo item(unsigned int order, unsigned int maxCount)
    {
        GmClProto::t_BattleItemInfo info;
        info.strItemName = tavol::string("item");
        info.iconID = 7;
        info.tBattleItemOrder.uOrderIndex = order;
        info.tBattleItemOrder.uMaxCount = maxCount;
        return info;
    }

    // An item of the hero with its skills, as the item list announces it.
    void addItem(std::uint64_t itemUid, unsigned int order, unsigned int maxCount,
                 std::initializer_list<GmClProto::t_BattleSkillDetailInfo> skills)
    {
        GmClProto::t_arrBattleSkillDetailInfo list;
        for (const auto& one : skills) {
            list.get().push_back(one);
        }
        m_pBout->addSkillItemListInfo(kHero, itemUid, item(order, maxCount), list);
    }

    jqv::SkillSelectorManager& manager() { return *m_pBout->getSkillSelectorManager(); }
    jqv::CommandSkillSelector& selector() { return *manager().getCommandSkillSelector(); }
    std::uint64_t now() const { return m_pBout->getBoutSequencer()->getClock(); }
};

} // namespace battletest
