/*
 * Builds game procedures and their decoded answers for the gacha tests, and a fixture that can
 * bring the game up against a scripted peer. A test calls startGacha() first, then logIn() if it
 * needs a connection. It can then drive the singletons in two ways: pass a response object from
 * lotResult() or boxAnswer() straight to a receive method, or send the bytes from procedure()
 * through the peer so that the dispatcher decodes them. In the other direction, waitFor() and
 * received() show what the client sent.
 */
#pragma once

#include "../hud/NotifyFixture.h"

#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaRpcOperation.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/shop/BoxGachaItemList_Response.h"
#include "network/shop/Gacha2LotResult_Response.h"
#include "system/localize/LocalizeText.h"

#include "corelib/buffer/Buffer.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/BinaryForm.h"
#include "protocol/runtime/BinaryWriter.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gachatest {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The two ids head the answers a test sends as the server; ids of requests come from the generated
// class behind Ids.
constexpr std::uint32_t kLotResultId = 0x48e319ff;
constexpr std::uint32_t kBoxItemListAnswerId = 0x8674ba91;

// The fixture table "gacha_texts": every format holds the conversions the gacha expects.
constexpr const char* kTexts = R"({
  "resource_path": {
    "banner_image_format": "gui/gacha/banner/%s/%s.png",
    "title_name_image_format": {"payment": "gui/gacha/title_payment.png", "poro": "gui/gacha/title_poro.png", "": "gui/gacha/title.png"},
    "production_effect_format": "gui/gacha/production/%s.qxan",
    "production_effect": {"gold": "gui/gacha/production/gold.qxan", "normal": "gui/gacha/production/normal.qxan"},
    "boxgacha": {
      "background_image_format": "gui/gacha/boxgacha/bg/%s/%s.png",
      "effect_format": "gui/gacha/boxgacha/effect/%s.qxan",
      "group_icon_image_format": "gui/gacha/boxgacha/group/%s.png",
      "all_item_acquired_icon_image": "gui/gacha/boxgacha/all_acquired.png"
    }
  },
  "gacha_texts": {
    "sales_period_format": "%04d/%02d/%02d %02d:%02d",
    "sales_period_end_rest_day_format": "%d days",
    "sales_period_end_rest_hour_format": "%d hours",
    "sales_period_end_rest_minute_format": "%d minutes"
  }
})";

// The binary form of one game procedure with its arguments, as the server sends it.
template <class... Arguments> std::string procedure(std::uint32_t procedureId, const Arguments&... arguments)
{
    // Four bytes for the id plus the encoded size of each argument. The leading zero gives the
    // fold a value when there are no arguments, so a bare procedure needs 4 bytes.
    const std::uint64_t need = 4 + (std::uint64_t{0} + ... + GmClProto::runtime::encodedSize(arguments));
    tavol::Buffer buffer(static_cast<unsigned int>(need));
    GmClProto::runtime::BinaryWriter writer(buffer);
    // The id goes first and raw, in the byte order of the host; the arguments follow in the order
    // given, so callers must pass them in wire order and with the exact wire types.
    writer.write(&procedureId, sizeof(procedureId));
    (GmClProto::runtime::encodeValue(writer, arguments), ...);
    // Copies just the used part, since the storage may be larger than what was written.
    const auto& storage = buffer.getStorage();
    return std::string(storage.begin(), storage.begin() + buffer.getUsedSize());
}

// One prize of a draw. For a box gacha, boxIndex names the group whose remaining count the draw
// lowers. uidLow fills just the low half of the item uid.
inline GmClProto::gacha_result drawn(std::uint32_t boxIndex, int rarity = 3, std::uint32_t uidLow = 0)
{
    GmClProto::gacha_result result;
    result.box_index = boxIndex;
    result.info.iRarelity = rarity;
    result.item_uid.low = static_cast<int>(uidLow);
    return result;
}

// A draw result of the gacha with the results given.
inline jqv::Gacha2LotResult_Response*
lotResult(int gachaID, const std::vector<GmClProto::gacha_result>& results, bool success = true)
{
    jqv::Gacha2LotResult_Response* pResult = jqv::Gacha2LotResult_Response::create();
    pResult->gacha_id = gachaID;
    // Code 0 means success; 1 stands here for a failed draw.
    pResult->result_code.value = success ? 0 : 1;
    for (const GmClProto::gacha_result& result : results) {
        pResult->results.add(result);
    }
    return pResult;
}

// One prize group holding a single item. The argument order is easy to mix up: group(2, 5, 2, 1)
// is index 2, with 2 of 5 prizes left, in category 1.
inline GmClProto::box_gacha_item_group_t group(std::uint32_t index, int maxCount, int left,
                                               std::uint32_t category, std::uint32_t order = 0,
                                               std::uint32_t itemID = 0)
{
    GmClProto::box_gacha_item_group_t one;
    one.index = index;
    one.max_ = maxCount;
    one.left = left;
    one.category = category;
    one.order = order;
    GmClProto::box_gacha_item_t item;
    item.item_id = itemID;
    one.item.add(item);
    return one;
}

inline GmClProto::box_gacha_item_groups_t
groups(const std::vector<GmClProto::box_gacha_item_group_t>& records)
{
    GmClProto::box_gacha_item_groups_t list;
    for (const auto& record : records) {
        list.add(record);
    }
    return list;
}

inline jqv::BoxGachaItemList_Response* boxAnswer(const GmClProto::box_gacha_item_groups_t& items,
                                                 int result = 0)
{
    jqv::BoxGachaItemList_Response* pAnswer = jqv::BoxGachaItemList_Response::create();
    pAnswer->result.value = result;
    pAnswer->items = items;
    return pAnswer;
}

// The harness with the texts, the gacha singletons brought up as start-up does, and the network that a
// test may log in to a scripted peer on loopback.
class GachaFixture : public NotifyFixture {
protected:
    GachaFixture()
    {
        jqv::GachaRpcOperation::initialize();
        jqv::BoxGachaItemGroupListTable::initialize();
    }

    // This body runs before m_game and the base fixture are destroyed, so the singletons end while
    // the harness still exists. The operation outlives the table, the reverse of the order in
    // which they were set up.
    ~GachaFixture() override
    {
        jqv::BoxGachaItemGroupListTable::terminate();
        jqv::GachaRpcOperation::terminate();
        jqv::LocalizeText::terminate();
    }

    // The package with the texts (replaced when given), then the HUD.
    void startGacha(const std::string& texts = kTexts)
    {
        package().file("json_resource/gacha_texts.json", texts);
        // The texts must be in the package before this call, and LocalizeText reads them after it,
        // from the same path with a leading "./".
        start();
        jqv::LocalizeText::initialize({"./json_resource/gacha_texts.json"});
    }

    void logIn() { m_game.login(); }

    // The bytes of every procedure of the id the peer received, in order.
    std::vector<std::string> received(std::uint32_t procedureId) const
    {
        return m_game.sentBytes(procedureId);
    }

    // Tests assert this before they index received(), because a request reaches the peer some time
    // after the call that sent it and an empty vector has no element 0.
    bool waitFor(std::uint32_t procedureId, std::size_t count)
    {
        return m_game.awaitSent(procedureId, count);
    }

    // Both accessors dereference the instance, which exists from the constructor body to the
    // destructor body.
    static jqv::GachaRpcOperation& operation() { return *jqv::GachaRpcOperation::getInstance(); }
    static jqv::BoxGachaItemGroupListTable& table()
    {
        return *jqv::BoxGachaItemGroupListTable::getInstance();
    }

    // Built after the base class, whose harness() it needs, and before the constructor body.
    // Nobody is logged in until logIn().
    testkit::LoggedInGame m_game{harness()};
};

} // namespace gachatest
