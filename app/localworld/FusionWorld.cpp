/*
 * Plays the server's side of the grow fusion: it sends the level table and the price's
 * coefficients at login, then answers an estimate, a fusion and a write-back. estimate and fuse
 * both take their numbers from grow, which works on a copy of the item's record, so the same
 * request gives the same price in both. fuse takes the payment and keeps the outcome in m_fused;
 * writeBack then puts it into the boxes and clears it. A write-back with no fusion waiting is
 * answered as gone.
 */
#include "localworld/FusionWorld.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/Procedure.h"
#include "localworld/ProcedureArguments.h"
#include "testing/peer/GameProcedureReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The last level in the table and a ceiling over an item's own level_cap, so that growing stops
// before the table's end.
constexpr std::uint32_t kHighestLevel = 20;

// The grow price: the rarity's and the level's share, a fixed share, the campaign's factor, and each
// material paid for.
constexpr float kRarityTangent = 20.0F;
constexpr float kCostTangent = 10.0F;
constexpr float kCostShift = 50.0F;
constexpr float kCostBonus = 1.0F;
// This week's campaign: the commonest materials give a fifth more experience.
constexpr std::uint32_t kCampaignRarity = 1;
constexpr float kCampaignExpRate = 1.2F;

// Tells the client the constants that growPrice and materialExp use, so both sides reckon alike.
// Mind the order: the cost's three values come before the rarity's. The first bonus table stays
// empty; the second holds the experience campaign.
GmClProto::grow_coef growCoefficients()
{
    GmClProto::campaign_bonus_table expBonus;
    expBonus.add(GmClProto::campaign_bonus(kCampaignRarity, kCampaignExpRate));
    return GmClProto::grow_coef(kCostTangent, kCostShift, kCostBonus, kRarityTangent,
                                GmClProto::campaign_bonus_table(), expBonus);
}

// The server's grow price, which the client's own must equal: single-precision steps, rounded up.
std::uint32_t growPrice(const GmClProto::t_ItemInfoOne& base, std::size_t materials)
{
    // The order of the steps matters, as each one rounds to single precision and another order
    // could end one apart after the rounding up. Rarity 1 at level 1 with two materials: 20 + 10 +
    // 50 is 80, times 1, times 2, so 160.
    float value = static_cast<float>(base.iRarelity) * kRarityTangent;
    value = value + static_cast<float>(base.iPrefix) * kCostTangent;
    value = value + kCostShift;
    value = value * kCostBonus;
    value = value * static_cast<float>(materials);
    return value <= 0.0F ? 0U : static_cast<std::uint32_t>(std::ceil(value));
}

std::uint32_t materialExp(const GmClProto::t_ItemInfoOne& material)
{
    const std::uint32_t base = material.item_exp_to_earn_when_fused;
    if (static_cast<std::uint32_t>(material.iRarelity) != kCampaignRarity) {
        return base;
    }
    // The product is rounded to single precision before it is widened for floor, then cut down:
    // 101 gives about 121.2 and so 121.
    return static_cast<std::uint32_t>(
        std::floor(static_cast<double>(static_cast<float>(base) * kCampaignExpRate)));
}

std::uint32_t lowWord(const GmClProto::t_ItemUID& uid)
{
    return static_cast<std::uint32_t>(uid.low);
}

GmClProto::fusion_result_subject subject(int value)
{
    return GmClProto::fusion_result_subject(value);
}

GmClProto::fusion_result_detail detail(int value)
{
    return GmClProto::fusion_result_detail(value);
}

} // namespace

// Keeps references and no copies, so both objects must outlive this one.
FusionWorld::FusionWorld(EquipmentWorld& items, OwnRecord& record) : m_items(items), m_record(record)
{
}

std::shared_ptr<FusionWorld> FusionWorld::serve(testkit::LocalLoginWorld& world, EquipmentWorld& items,
                                                OwnRecord& record)
{
    auto pFusion = std::make_shared<FusionWorld>(items, record);
    // The handler holds its own shared_ptr, so the object lives as long as the handler does, even
    // if the caller drops the pointer returned. items and record aren't kept alive this way.
    world.addGameAnswers(
        testkit::answersOf([pFusion](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
            pFusion->answer(peer, unit);
        }));
    return pFusion;
}

std::vector<std::uint32_t> FusionWorld::levelTable()
{
    // Level 2 at 100, level 3 at 250, level 4 at 450: each level asks half of level 2's more than the
    // one before.
    constexpr std::uint32_t kQuarter = EquipmentWorld::kExpToLevelTwo / 4;
    // The braces make one element, a 0 for level 0, so that an index is a level. The formula can't
    // supply it, as level - 1 would wrap round.
    std::vector<std::uint32_t> table{0};
    for (std::uint32_t level = 1; level <= kHighestLevel; ++level) {
        // With a quarter of 25 this gives 0, 100, 250 and 450 for levels 1 to 4, and 10450 for
        // level 20.
        table.push_back(kQuarter * (level - 1) * (level + 2));
    }
    return table;
}

// A login gets notices only, with no reply to the request itself, and a procedure not named here
// passes without an answer from this object.
void FusionWorld::answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    testkit::GameProcedureReader reader(unit.payload);
    const std::uint32_t id = reader.procedureId();
    if (id == Ids::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ) {
        sendLoginNotices(peer);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT) {
        estimate(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_FUSION) {
        fuse(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT) {
        writeBack(peer, unit);
    }
}

void FusionWorld::sendLoginNotices(testkit::ScriptedPeer& peer) const
{
    GmClProto::item_exp2level_table table;
    for (const std::uint32_t total : levelTable()) {
        table.add(total);
    }
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_ITEM_EXP2LEVEL_TABLE, table));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_FUSION_CAMPAIGN_BONUS, growCoefficients(),
                                     GmClProto::extend_coef(), GmClProto::evolve_coef(),
                                     GmClProto::derive_coef(), 0U));
}

// Checks the request and works out the grown item on a copy, so the boxes stay as they are. The
// result is empty unless there is exactly one target and at least one material, and when an item
// is unknown, repeated or the target itself.
std::optional<FusionWorld::Grow> FusionWorld::grow(const GmClProto::item_list& targets,
                                                   const GmClProto::item_list& materials) const
{
    if (targets.get().size() != 1 || materials.get().empty()) {
        return std::nullopt;
    }
    const std::uint32_t baseUid = lowWord(targets.get().front());
    const GmClProto::t_ItemInfoOne* pBase = m_items.record(baseUid);
    if (!pBase) {
        return std::nullopt;
    }
    Grow grown{*pBase, {}, growPrice(*pBase, materials.get().size())};
    const std::vector<std::uint32_t> table = levelTable();
    std::uint32_t total = grown.item.total_exp;
    for (const GmClProto::t_ItemUID& uid : materials.get()) {
        const GmClProto::t_ItemInfoOne* pMaterial = m_items.record(lowWord(uid));
        const bool repeated =
            std::find(grown.materials.begin(), grown.materials.end(), lowWord(uid)) != grown.materials.end();
        // A repeated material would add its experience twice, though the box holds it once.
        if (!pMaterial || lowWord(uid) == baseUid || repeated) {
            return std::nullopt;
        }
        grown.materials.push_back(lowWord(uid));
        total += materialExp(*pMaterial);
    }
    const auto cap = static_cast<int>(std::min<std::uint32_t>(grown.item.level_cap, kHighestLevel));
    int level = grown.item.iPrefix;
    // From level 1 with no experience, materials worth 300 pass 100 and 250 but not 450, so the
    // item reaches level 3.
    while (level < cap && table.at(static_cast<std::size_t>(level) + 1) <= total) {
        ++level;
    }
    const auto start = table.at(static_cast<std::size_t>(level));
    // At the cap next equals start, so the surplus is dropped and exp and required_exp_to_level
    // become 0. Below it, the 300 above give exp 300 - 250 = 50 and a requirement of 450 - 250 =
    // 200.
    const auto next = level < cap ? table.at(static_cast<std::size_t>(level) + 1) : start;
    // Taken before iPrefix is overwritten, as it needs the old level.
    const std::int32_t gained = (level - grown.item.iPrefix) * kAttackPerLevel;
    grown.item.iPrefix = level;
    grown.item.total_exp = std::min(total, next);
    grown.item.exp = grown.item.total_exp - start;
    grown.item.required_exp_to_level = next - start;
    grown.item.status.attack += gained;
    return grown;
}

void FusionWorld::estimate(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) const
{
    const auto [requestId, kind, targets, materials] =
        argumentsOf<std::uint32_t, GmClProto::fusion_type, GmClProto::item_list, GmClProto::item_list>(unit);
    const std::optional<Grow> grown =
        kind.value == GmClProto::fusion_type::GROW ? grow(targets, materials) : std::nullopt;
    if (!grown) {
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT_Response, requestId,
                                         GmClProto::fusion_result(GmClProto::fusion_result::BAD_REQUEST),
                                         subject(GmClProto::fusion_result_subject::MATERIAL),
                                         detail(GmClProto::fusion_result_detail::NOT_FOUND), 0U, 0U,
                                         GmClProto::fusion_estimation_list()));
        return;
    }
    GmClProto::fusion_estimation_list expected;
    expected.add(GmClProto::fusion_estimation(grown->item, GmClProto::skill_list(), false));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT_Response, requestId,
                                     GmClProto::fusion_result(GmClProto::fusion_result::OK),
                                     subject(GmClProto::fusion_result_subject::SYSTEM),
                                     detail(GmClProto::fusion_result_detail::OK), grown->price, 0U,
                                     expected));
}

void FusionWorld::fuse(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    // The price paid is the world's own: the client sends back the estimate's, which the world gave.
    const auto [requestId, kind, targets, materials] =
        argumentsOf<std::uint32_t, GmClProto::fusion_type, GmClProto::item_list, GmClProto::item_list>(unit);
    std::optional<Grow> grown =
        kind.value == GmClProto::fusion_type::GROW ? grow(targets, materials) : std::nullopt;
    // The request's number is captured by an initialiser, since a structured binding can't be
    // captured by its plain name before C++20.
    const auto refuse = [&peer, requestId = requestId](int what, int why) {
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_FUSION_Response, requestId,
                                         GmClProto::fusion_result(GmClProto::fusion_result::BAD_REQUEST),
                                         subject(what), detail(why), GmClProto::detailed_item_list()));
    };
    if (!grown) {
        refuse(GmClProto::fusion_result_subject::MATERIAL, GmClProto::fusion_result_detail::NOT_FOUND);
        return;
    }
    // Paid once the request has passed and before anything is kept, so a refusal leaves m_fused as
    // it was.
    if (!m_record.pay(peer, grown->price)) {
        refuse(GmClProto::fusion_result_subject::POLO, GmClProto::fusion_result_detail::NOT_ENOUGH);
        return;
    }
    GmClProto::detailed_item_list items;
    // Added before the move below, which may leave the item in grown emptied.
    items.add(grown->item);
    // The boxes stay unchanged until writeBack. A later fusion replaces one that is still waiting.
    m_fused = std::move(grown);
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_FUSION_Response, requestId,
                                     GmClProto::fusion_result(GmClProto::fusion_result::OK),
                                     subject(GmClProto::fusion_result_subject::SYSTEM),
                                     detail(GmClProto::fusion_result_detail::OK), items));
}

// The grown item takes its place in its box and the materials leave theirs before the answer, as the
// server sends the boxes' changes.
void FusionWorld::writeBack(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const auto [requestId, kind] = argumentsOf<std::uint32_t, GmClProto::fusion_type>(unit);
    if (!m_fused || kind.value != GmClProto::fusion_type::GROW) {
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT_Response, requestId,
                                         GmClProto::fusion_result(GmClProto::fusion_result::GONE),
                                         subject(GmClProto::fusion_result_subject::FUSION),
                                         detail(GmClProto::fusion_result_detail::NOT_FOUND)));
        return;
    }
    m_items.replace(peer, m_fused->item);
    for (const std::uint32_t material : m_fused->materials) {
        m_items.remove(peer, material);
    }
    // Cleared after the loop that reads it, so a second write-back gets GONE and doesn't remove
    // the materials again.
    m_fused.reset();
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT_Response, requestId,
                                     GmClProto::fusion_result(GmClProto::fusion_result::OK),
                                     subject(GmClProto::fusion_result_subject::SYSTEM),
                                     detail(GmClProto::fusion_result_detail::OK)));
}

} // namespace vardel::localworld
