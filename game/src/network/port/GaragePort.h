/*
 * Receives garage sizes, change notices, snapshot steps and move answers, each through its own
 * virtual method. Creating, fetching and deleting a snapshot are answered separately, and each
 * answer starts with an unsigned value followed by an item_result. The defaults keep no state:
 * they log the call and drop its content, so any snapshot progress has to be tracked by the
 * implementation.
 */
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
    static constexpr const char* kName = "GaragePort";

    virtual ~GaragePort() = default;

    virtual void receiveMaxGarageSize(unsigned, unsigned, unsigned, unsigned)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Identifies the change by three plain numbers, where the accomplished-item port passes an
    // item uid and an operation object; handlers for the two are not interchangeable.
    virtual void receiveNotifyGarageModified(unsigned, unsigned, unsigned)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveNotifyGarageModifiedWithDetail(unsigned, unsigned, unsigned,
                                                       const GmClProto::imaginary_item_with_result&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveCreateSnapshot(unsigned, const GmClProto::item_result&, unsigned, unsigned)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Delivers the items with their results; creating the snapshot passes only numbers beside its
    // result, so the content has to be gathered here.
    virtual void receiveFetchSnapshot(unsigned, const GmClProto::item_result&,
                                      const GmClProto::imaginary_items_with_result&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveDeleteSnapshot(unsigned, const GmClProto::item_result&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Takes item_results, not the single item_result of the accomplished-item port, so an override
    // copied from there would not replace this method.
    virtual void receiveMoveToGarageResponce(unsigned, const GmClProto::item_results&,
                                             const GmClProto::item_uids&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveMoveFromGarageResponse(unsigned, const GmClProto::item_results&,
                                               const GmClProto::item_uids&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
