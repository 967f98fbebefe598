#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class imaginary_item_with_result;
class imaginary_items_with_result;
class item_result;
class item_results;
class item_uids;
} // namespace GmClProto

namespace jqv {

// The garage manager and the garage's request operation: sizes, modification notices, the
// block-wise snapshot and the move answers.
class GaragePort {
public:
    virtual ~GaragePort() = default;

    virtual void receiveMaxGarageSize(unsigned, unsigned, unsigned, unsigned)
    {
        FeaturePorts::logNotWired("GaragePort::receiveMaxGarageSize");
    }
    virtual void receiveNotifyGarageModified(unsigned, unsigned, unsigned)
    {
        FeaturePorts::logNotWired("GaragePort::receiveNotifyGarageModified");
    }
    virtual void receiveNotifyGarageModifiedWithDetail(unsigned, unsigned, unsigned,
                                                       const GmClProto::imaginary_item_with_result&)
    {
        FeaturePorts::logNotWired("GaragePort::receiveNotifyGarageModifiedWithDetail");
    }
    virtual void receiveCreateSnapshot(unsigned, const GmClProto::item_result&, unsigned, unsigned)
    {
        FeaturePorts::logNotWired("GaragePort::receiveCreateSnapshot");
    }
    virtual void receiveFetchSnapshot(unsigned, const GmClProto::item_result&,
                                      const GmClProto::imaginary_items_with_result&)
    {
        FeaturePorts::logNotWired("GaragePort::receiveFetchSnapshot");
    }
    virtual void receiveDeleteSnapshot(unsigned, const GmClProto::item_result&)
    {
        FeaturePorts::logNotWired("GaragePort::receiveDeleteSnapshot");
    }
    virtual void receiveMoveToGarageResponce(unsigned, const GmClProto::item_results&,
                                             const GmClProto::item_uids&)
    {
        FeaturePorts::logNotWired("GaragePort::receiveMoveToGarageResponce");
    }
    virtual void receiveMoveFromGarageResponse(unsigned, const GmClProto::item_results&,
                                               const GmClProto::item_uids&)
    {
        FeaturePorts::logNotWired("GaragePort::receiveMoveFromGarageResponse");
    }
};

} // namespace jqv
