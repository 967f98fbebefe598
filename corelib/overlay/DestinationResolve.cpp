#include "corelib/overlay/DestinationResolve.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/CSInPreparation.h"
#include "corelib/net/Channel.h"
#include "corelib/net/Connection.h"
#include "corelib/net/NetworkService.h"
#include "corelib/net/system/SystemContractId.h"
#include "corelib/overlay/OverlayManager.h"
#include "corelib/overlay/system/OverlaySystemContractId.h"
#include "corelib/property/GeneralProperty.h"
#include "corelib/task/Engine.h"
#include "corelib/task/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tavol {

namespace {

const char* const TAG = "DESTINATION RESOLVE";

void logLine(LoggingService::LOG_PRIORITY priority, const char* text)
{
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, priority, TAG, "%s", text);
}

OverlayManager& require(OverlayManager* manager)
{
    if (manager == nullptr) {
        throw NullPointerException();
    }
    return *manager;
}

// The System and OverlaySystem contracts speak about the link itself, never to nodes beyond it.
bool isLinkContract(const TransactionData& unit)
{
    if (!unit.getHeader().isExistProperty(TransactionData::contractIdKey())) {
        return false;
    }
    const unsigned int contractId = unit.getHeader().getValue<unsigned int>(TransactionData::contractIdKey());
    return contractId == System::SYSTEM_CONTRACT_ID ||
           contractId == OverlaySystem::OVERLAY_SYSTEM_CONTRACT_ID;
}

void putLittleEndian(unsigned char* out, std::uint64_t value, unsigned int size)
{
    for (unsigned int i = 0; i < size; ++i) {
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

std::uint32_t readLittleEndian(const unsigned char* in, unsigned int size)
{
    std::uint32_t value = 0;
    for (unsigned int i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    }
    return value;
}

struct OverlayHeader {
    bool broadcast = false;
    short sender = 0;
    tavol::vector<short> targets;
    unsigned int size = 0;
};

// False when the header is incomplete, including a count larger than the bytes that follow.
bool readHeader(const Buffer& payload, OverlayHeader& header)
{
    const unsigned char* bytes = payload.getStorage().data();
    const std::uint64_t used = payload.getUsedSize();
    if (used < DestinationResolve::HEADER_SIZE) {
        return false;
    }
    const std::uint64_t count = readLittleEndian(bytes + 3, 4);
    if (DestinationResolve::HEADER_SIZE + 2 * count > used) {
        return false;
    }
    header.broadcast = bytes[0] != 0;
    header.sender = static_cast<short>(readLittleEndian(bytes + 1, 2));
    header.targets.reserve(static_cast<size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        header.targets.push_back(
            static_cast<short>(readLittleEndian(bytes + DestinationResolve::HEADER_SIZE + 2 * i, 2)));
    }
    header.size = static_cast<unsigned int>(DestinationResolve::HEADER_SIZE + 2 * count);
    return true;
}

} // namespace

const StringSymbol& DestinationResolve::broadcastKey()
{
    static const StringSymbol key("Broadcast");
    return key;
}

const StringSymbol& DestinationResolve::sendNodeIdKey()
{
    static const StringSymbol key("SendNodeId");
    return key;
}

const StringSymbol& DestinationResolve::targetNodeIdsKey()
{
    static const StringSymbol key("TargetNodeIds");
    return key;
}

DestinationResolve::DestinationResolve(const SmartPtr<OverlayManager>& manager) : m_pManager(manager)
{
}

Connection& DestinationResolve::connection() const
{
    Connection* owner =
        getChannel() != nullptr ? dynamic_cast<Connection*>(getChannel()->getOwner()) : nullptr;
    if (owner == nullptr) {
        throw NullPointerException();
    }
    return *owner;
}

bool DestinationResolve::isInPreparation() const
{
    return connection().getStateMachine().getCurrentState() == &CSInPreparation::getInstance();
}

SmartPtr<OverlayManager> DestinationResolve::findManager() const
{
    if (m_pManager) {
        // A finished manager is gone from the scheduler's view as well.
        return m_pManager->isFinished() ? SmartPtr<OverlayManager>() : m_pManager;
    }
    Scheduler* scheduler = connection().getScheduler();
    if (scheduler == nullptr) {
        throw NullPointerException();
    }
    return scheduler->search<OverlayManager>(NetworkService::TASK_ID_OVERLAY_MANAGER);
}

TransactionData* DestinationResolve::transferForward(TransactionData* unit)
{
    if (unit == nullptr || isInPreparation()) {
        return unit;
    }
    SmartPtr<OverlayManager> manager;
    try {
        manager = findManager();
    } catch (...) {
        logLine(LoggingService::ERROR, "not found OverlayManager!\n");
        return unit;
    }
    const PropertyList& header = unit->getHeader();
    const bool broadcast = header.isExistProperty(broadcastKey()) && header.getValue<bool>(broadcastKey());
    const short sender = header.isExistProperty(sendNodeIdKey()) ? header.getValue<short>(sendNodeIdKey())
                                                                 : require(manager.get()).getNodeId();
    const tavol::vector<short> targets = forwardTargets(*unit, manager.get());
    if (targets.empty()) {
        logLine(LoggingService::INFO, "empty target list.\n");
        return nullptr;
    }
    writeHeader(*unit, broadcast, sender, targets);
    return unit;
}

tavol::vector<short> DestinationResolve::forwardTargets(TransactionData& unit, OverlayManager* manager) const
{
    const PropertyList& header = unit.getHeader();
    if (!header.isExistProperty(targetNodeIdsKey())) {
        if (isLinkContract(unit)) {
            return tavol::vector<short>{
                static_cast<short>(require(manager).getToNodeId(connection().getId()))};
        }
        return require(manager).getNeighborNodeIds();
    }
    Property* property = nullptr;
    header.getProperty(targetNodeIdsKey(), Property::TYPE_S16, &property);
    auto* ids = dynamic_cast<GeneralProperty<short>*>(property);
    if (ids == nullptr) {
        throw PropertyListNotFoundException();
    }
    tavol::vector<short> targets;
    for (unsigned int i = 0; i < ids->getCount(); ++i) {
        targets.push_back(*ids->getValue(i));
    }
    if (targets.empty()) {
        targets.push_back(static_cast<short>(require(manager).getToNodeId(connection().getId())));
    }
    return targets;
}

void DestinationResolve::writeHeader(TransactionData& unit, bool broadcast, short sender,
                                     const tavol::vector<short>& targets)
{
    const Buffer& payload = unit.getPayload();
    const unsigned int headerSize = HEADER_SIZE + 2 * static_cast<unsigned int>(targets.size());
    Buffer framed(headerSize + payload.getUsedSize());
    unsigned char* out = framed.getStorage().data();
    out[0] = broadcast ? 1 : 0;
    putLittleEndian(out + 1, static_cast<std::uint16_t>(sender), 2);
    putLittleEndian(out + 3, targets.size(), 4);
    for (size_t i = 0; i < targets.size(); ++i) {
        putLittleEndian(out + HEADER_SIZE + 2 * i, static_cast<std::uint16_t>(targets[i]), 2);
    }
    if (payload.getUsedSize() > 0) {
        std::memcpy(out + headerSize, payload.getStorage().data(), payload.getUsedSize());
    }
    framed.setUsedSize(framed.getCapacity());
    unit.getPayload().swap(framed);
}

TransactionData* DestinationResolve::transferBackward(TransactionData* unit)
{
    if (unit == nullptr || isInPreparation() || unit->getPayload().getUsedSize() <= HEADER_SIZE + 1) {
        return unit;
    }
    OverlayHeader header;
    if (!readHeader(unit->getPayload(), header)) {
        return nullptr;
    }
    SmartPtr<OverlayManager> manager;
    try {
        manager = findManager();
    } catch (...) {
    }
    if (!manager) {
        logLine(LoggingService::ERROR, "not found OverlayManager!\n");
        return nullptr;
    }
    if (header.sender == manager->getNodeId()) {
        logLine(LoggingService::WARN, "back my packets!!\n");
        return nullptr;
    }
    unit->getPayload().removeFront(header.size);
    if (header.targets.empty()) {
        return header.broadcast ? unit : nullptr;
    }
    const auto mine = std::find(header.targets.begin(), header.targets.end(), manager->getNodeId());
    if (mine == header.targets.end()) {
        manager->sendData(header.targets, unit);
        return header.broadcast ? unit : nullptr;
    }
    header.targets.erase(mine);
    if (!header.targets.empty()) {
        manager->sendData(header.targets, unit);
    }
    return unit;
}

} // namespace tavol
