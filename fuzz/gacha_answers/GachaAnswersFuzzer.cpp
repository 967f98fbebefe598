// A sequence of steps against the gacha model: received gacha list, draw result and box item-list
// answers through the dispatcher into the game's real session (the gacha requests behind its gacha
// port), box lists built from the answers' groups and lowered by the draws' results, list requests
// without a connection and relogin clean-ups. Each step is one selector byte, a two-byte length and
// that many bytes.
#include "gacha/BoxGachaItemGroupList.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaInfoList.h"
#include "gacha/GachaRpcOperation.h"
#include "gacha/GachaTexts.h"
#include "gacha/gui/ImagePlacementLinkageTable.h"
#include "item/ItemText.h"
#include "network/NetworkManager.h"
#include "network/NetworkSession.h"
#include "network/shop/GachaList_Response.h"

#include "corelib/buffer/Buffer.h"
#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/QuietHarness.h"
#include "fuzz/support/ReceivedProcedure.h"
#include "protocol/runtime/BinaryReader.h"
#include "protocol/shop_gift_avatar.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t kProcedures[] = {0x436029ae, 0x48e319ff, 0x8674ba91};

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// One of the three gacha answers with the bytes as its arguments.
void dispatch(jqv::NetworkSession& session, unsigned which, const std::uint8_t* pData, std::size_t size)
{
    std::vector<std::uint8_t> bytes(4 + size);
    const std::uint32_t id = kProcedures[which % 3];
    std::memcpy(bytes.data(), &id, 4);
    if (size > 0) {
        std::memcpy(bytes.data() + 4, pData, size);
    }
    fuzzsupport::dispatch(session, bytes.data(), bytes.size());
}

template <class T> bool decode(const std::uint8_t* pData, std::size_t size, T& value)
{
    tavol::Buffer buffer = fuzzsupport::bufferOf(pData, size);
    try {
        GmClProto::runtime::BinaryReader reader(buffer);
        GmClProto::runtime::decodeValue(reader, value);
        value.isValid();
        return true;
    } catch (...) {
        return false;
    }
}

void checkPath(const std::string& path)
{
    require(path.empty() || jqv::item::isRelativeResourcePath(path));
}

// Remain counts never below zero through draws, sums in the int range.
void checkList(const jqv::BoxGachaItemGroupList& list)
{
    std::int64_t remain = 0;
    for (const auto& pGroup : list.getItemGroups()) {
        remain += pGroup->getRemainCount();
    }
    require(list.getRemainCount() == jqv::BoxGachaItemGroupList::saturate(remain));
    std::uint32_t previous = 0;
    bool first = true;
    for (const std::uint32_t category : list.getCategories()) {
        require(first || category > previous);
        first = false;
        previous = category;
        require(list.getItemGroupListByCategory(category).has_value());
    }
}

// The gacha model of one input: made before it and gone after it, so every input starts from no
// list, no cached box lists and no waiting request, and leaves none.
struct GachaModel {
    jqv::GachaInfoList list;

    GachaModel()
    {
        jqv::GachaRpcOperation::initialize();
        jqv::BoxGachaItemGroupListTable::initialize();
        jqv::NetworkManager::event[jqv::C_GMCL_GACHA_LIST_REQ_Response].addEventListener(
            &list, [this](jqv::NetworkObject* pObject) {
                if (auto* pAnswer = dynamic_cast<jqv::GachaList_Response*>(pObject)) {
                    list.setList(pAnswer->arrGachaList);
                }
            });
    }
    ~GachaModel()
    {
        jqv::NetworkManager::event[jqv::C_GMCL_GACHA_LIST_REQ_Response].removeEventListener(&list);
        jqv::ImagePlacementLinkageTable::term();
        jqv::BoxGachaItemGroupListTable::terminate();
        jqv::GachaRpcOperation::terminate();
        engine::AutoreleasePool::getInstance().clear();
    }
    GachaModel(const GachaModel&) = delete;
    GachaModel& operator=(const GachaModel&) = delete;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzsupport::QuietHarness harness;
    static jqv::NetworkSession session(nullptr);
    GachaModel model;

    std::unique_ptr<jqv::BoxGachaItemGroupList> pList;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t selector = data[at];
        const std::size_t length = std::min<std::size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        const std::uint8_t* pBody = data + at + 3;
        at += 3 + length;
        switch (selector % 6) {
        case 0:
        case 1:
            dispatch(session, selector / 6, pBody, length);
            break;
        case 2: {
            GmClProto::box_gacha_item_groups_t groups;
            if (decode(pBody, length, groups)) {
                pList = jqv::BoxGachaItemGroupList::create(selector, groups);
                require(pList != nullptr);
                checkList(*pList);
            }
            break;
        }
        case 3: {
            GmClProto::gacha_result_list results;
            if (pList && decode(pBody, length, results)) {
                for (const GmClProto::gacha_result& result : results.get()) {
                    pList->acquiredItemGroup(result.box_index);
                    checkPath(jqv::gacha::generateReplaceImagePath(result.info.iRarelity));
                }
                checkList(*pList);
                jqv::ImagePlacementLinkageTable::init(static_cast<unsigned>(results.get().size()));
                require(jqv::ImagePlacementLinkageTable::getPlacedLinkages().size() ==
                        std::min<std::size_t>(std::max<std::size_t>(results.get().size(), 1), 10));
            }
            break;
        }
        case 4: {
            // Without a connection a list request answers at once and leaves nothing pending.
            int answers = 0;
            jqv::BoxGachaItemGroupListTable::getInstance()->requestList(
                static_cast<int>(selector),
                [&answers](const std::shared_ptr<jqv::BoxGachaItemGroupList>&) { ++answers; });
            require(answers == 1);
            require(jqv::BoxGachaItemGroupListTable::getInstance()->getPendingCount() == 0);
            break;
        }
        default:
            jqv::BoxGachaItemGroupListTable::reset();
            jqv::GachaRpcOperation::getInstance()->reset();
            break;
        }
    }
    for (const std::int32_t id : model.list.getSortedGachaIDArray()) {
        const auto pGacha = model.list.getInfoByGachaID(id);
        require(pGacha != nullptr);
        checkPath(jqv::gacha::getBannerImagePath(pGacha->getGachaImageName()));
        checkPath(jqv::gacha::getProductionEffectPath(1, pGacha->getProductionEffectName()));
        for (const auto& icon : pGacha->getBoxGachaGroupIconInfoArray()) {
            checkPath(jqv::gacha::boxgacha::getGroupIconImagePath(icon.getImageName()));
        }
    }
    harness.step();
    return 0;
}
