#pragma once

#include "../item/ItemProcedures.h"

#include "gui/WindowManager.h"
#include "hud/port/HomePagePort.h"
#include "item/ItemUID.h"
#include "item/category/ID.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The fusion sequences' fixture: a logged-in session, the procedures the peer has read and the
// server's answers to the estimate, the fusion and the write-back.
namespace fusiontest {

// The home page's recovery of a result the server made but the client never wrote back.
class RecoveryCounter : public jqv::HomePagePort {
public:
    explicit RecoveryCounter(int& runs) : m_runs(runs) {}
    void writeBackPendingFusionResult() override { ++m_runs; }

private:
    int& m_runs;
};

inline GmClProto::item_list itemList(const std::vector<jqv::uidItemUID>& uids)
{
    GmClProto::item_list list;
    for (const jqv::uidItemUID uid : uids) {
        list.add(jqv::toProtocolItemUID(uid));
    }
    return list;
}

// An item as the server's estimate and fusion answers carry it.
inline GmClProto::t_ItemInfoOne resultItem(jqv::uidItemUID uid, jqv::item::category::ID category,
                                           unsigned level, unsigned levelCap, int rarity)
{
    GmClProto::t_ItemInfoOne item;
    item.uid = jqv::toProtocolItemUID(uid);
    item.iCategory = static_cast<int>(category);
    item.ulEquipRegion = 9;
    item.ulLevel = level;
    item.level_cap = levelCap;
    item.iRarelity = rarity;
    return item;
}

// Over a fusion window fixture; `estimatedItem` is the one item every estimate answer carries.
template <class WindowFixture> class FusionSequenceFixture : public WindowFixture {
protected:
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

    ~FusionSequenceFixture() override { jqv::gui::WindowManager::terminateAllWindowSync(); }

    virtual GmClProto::t_ItemInfoOne estimatedItem() const = 0;

    // The procedures of that id the peer has read, in order.
    std::vector<std::string> sent(std::uint32_t procedureId) const
    {
        return m_game.peer().receivedGameProcedures(procedureId);
    }

    // The request number of the last procedure of that id, once the peer has it.
    std::uint32_t awaitSent(std::uint32_t procedureId, std::size_t count = 1)
    {
        EXPECT_TRUE(this->harness().runUntil([&] { return sent(procedureId).size() >= count; }, 600));
        const std::vector<std::string> found = sent(procedureId);
        if (found.empty()) {
            return 0;
        }
        testkit::GameProcedureReader reader(found.back());
        return reader.u32();
    }

    void deliver(const std::string& procedure)
    {
        m_game.peer().sendGameProcedure(procedure);
        this->harness().runFor(0.3);
    }

    void answerProtect(std::uint32_t id, int result)
    {
        GmClProto::protect_result code;
        code.value = result;
        deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, id, code));
    }

    GmClProto::fusion_estimation_list estimations() const
    {
        GmClProto::fusion_estimation estimation;
        estimation.item = estimatedItem();
        estimation.is_cap = false;
        GmClProto::fusion_estimation_list list;
        list.add(estimation);
        return list;
    }

    void answerEstimate(std::uint32_t id, std::uint32_t polo, int status = GmClProto::fusion_result::OK)
    {
        deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT_Response, id,
                                    GmClProto::fusion_result(status), GmClProto::fusion_result_subject(0),
                                    GmClProto::fusion_result_detail(0), polo, 0U, estimations()));
    }

    void answerFusion(std::uint32_t id, const std::vector<GmClProto::t_ItemInfoOne>& items,
                      int status = GmClProto::fusion_result::OK)
    {
        GmClProto::detailed_item_list list;
        for (const auto& item : items) {
            list.add(item);
        }
        deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_FUSION_Response, id,
                                    GmClProto::fusion_result(status), GmClProto::fusion_result_subject(0),
                                    GmClProto::fusion_result_detail(0), list));
    }

    void answerWriteback(std::uint32_t id, int status = GmClProto::fusion_result::OK)
    {
        deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT_Response, id,
                                    GmClProto::fusion_result(status), GmClProto::fusion_result_subject(0),
                                    GmClProto::fusion_result_detail(0)));
    }

    std::size_t m_estimates = 0;
    int m_recoveries = 0;
    testkit::ScopedPort<jqv::HomePagePort> m_home{std::make_unique<RecoveryCounter>(m_recoveries)};
    testkit::LoggedInGame m_game{this->harness()};
};

} // namespace fusiontest
