/*
 * Sends gacha requests and hands each answer to the callback that waits for it. Draws and box item
 * lists have a queue each, and an answer goes to the front entry of its queue, so callbacks must
 * be queued in sending order. A disconnect empties both queues. The network reaches the receive
 * methods through the port that initialize installs.
 */
#include "gacha/GachaRpcOperation.h"

#include "gacha/GachaPortAdapter.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/shop/BoxGachaItemList_Response.h"
#include "network/shop/Gacha2LotResult_Response.h"

namespace jqv {
namespace {

// Carried by every box item-list request; never reset, so it wraps at 2^32.
std::uint32_t s_requestSerial = 0;

} // namespace

std::unique_ptr<GachaRpcOperation> GachaRpcOperation::s_pInstance;

GachaRpcOperation::GachaRpcOperation()
{
    m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([this] { reset(); });
}

GachaRpcOperation::~GachaRpcOperation() = default;

void GachaRpcOperation::initialize()
{
    if (s_pInstance) {
        return;
    }
    s_pInstance.reset(new GachaRpcOperation());
    // Installed after the singleton exists, so the adapter has a receiver from its first answer;
    // terminate undoes the two steps in reverse.
    FeaturePorts::install<GachaPort>(std::make_unique<GachaPortAdapter>());
}

void GachaRpcOperation::terminate()
{
    if (!s_pInstance) {
        return;
    }
    FeaturePorts::install<GachaPort>(nullptr);
    s_pInstance.reset();
}

GachaRpcOperation* GachaRpcOperation::getInstance()
{
    return s_pInstance.get();
}

// The serial the next box list request will carry: after two requests sent since program start it
// is 2.
std::uint32_t GachaRpcOperation::getRequestSerial()
{
    return s_requestSerial;
}

// On false nothing was sent or queued and the callback will not run, so the caller must handle the
// failure itself.
bool GachaRpcOperation::requestDraw(int gachaID, int count, DrawCallback callback)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    // Queued only once a contract is there: an entry without a request would take the answer meant
    // for the next one.
    m_drawCallbacks.push_back(std::move(callback));
    pContract->C_GMCL_GACHA_BUY_REQ(gachaID, count);
    return true;
}

bool GachaRpcOperation::requestDraw(int gachaID, int count, std::string openID,
                                    const GmClProto::e_VarnisaClientType& clientType, std::string accessToken,
                                    DrawCallback callback)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    // Both kinds of draw share this queue, because their results arrive through the same
    // receiveGachaLotResult.
    m_drawCallbacks.push_back(std::move(callback));
    pContract->C_GMCL_TW_GACHA_BUY_REQ(gachaID, count, tavol::string(openID.begin(), openID.end()),
                                       clientType, tavol::string(accessToken.begin(), accessToken.end()));
    return true;
}

bool GachaRpcOperation::requestBoxGachaItemList(std::uint32_t gachaID, BoxItemListCallback callback)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    m_boxItemListCallbacks.push_back(std::move(callback));
    // The wire's gacha id is signed; the bits pass unchanged.
    pContract->C_GMCL_BOX_GACHA_ITEM_LIST_REQ(s_requestSerial, static_cast<int>(gachaID));
    // Counted only for requests really sent. Answers are matched by order, not by this number.
    ++s_requestSerial;
    return true;
}

void GachaRpcOperation::receiveGachaLotResult(Gacha2LotResult_Response* pResult)
{
    if (pResult == nullptr) {
        return;
    }
    // Runs even when no callback waits, and before the callback, which can therefore rely on what
    // the listeners have updated.
    m_drawResult(pResult);
    if (m_drawCallbacks.empty()) {
        return;
    }
    // The callback runs before its entry leaves, so a new request it makes queues behind the others.
    const DrawCallback callback = m_drawCallbacks.front();
    // A reset during the callback has already removed the entry. If the generation was 4 before
    // the call and is 5 after it, popping would hit an empty queue or drop a newer request.
    const unsigned generation = m_generation;
    callback(pResult);
    if (generation == m_generation) {
        m_drawCallbacks.pop_front();
    }
}

void GachaRpcOperation::receiveBoxGachaItemList(BoxGachaItemList_Response* pAnswer)
{
    if (pAnswer == nullptr || m_boxItemListCallbacks.empty()) {
        return;
    }
    // A copy, so that a reset during the call cannot destroy the function while it runs.
    const BoxItemListCallback callback = m_boxItemListCallbacks.front();
    const unsigned generation = m_generation;
    callback(pAnswer);
    if (generation == m_generation) {
        m_boxItemListCallbacks.pop_front();
    }
}

// Drops the waiting callbacks without calling them. The raised generation tells a receive method
// still on the stack that its entry is gone.
void GachaRpcOperation::reset()
{
    m_drawCallbacks.clear();
    m_boxItemListCallbacks.clear();
    ++m_generation;
}

} // namespace jqv
