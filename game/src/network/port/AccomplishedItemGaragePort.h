/*
 * Gives the network receivers an interface to the accomplished-item garage that can be called
 * before a real implementation exists. Each receive method's default logs its own name as not
 * wired and ignores its arguments, so the message has no other effect. An implementation overrides
 * the methods it handles, and the rest keep logging.
 */
#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
// Forward declarations suffice because the defaults only bind references; an override that reads a
// message needs its full definition.
class accomplished_item_garage_operation_t;
class imaginary_item_with_result;
class imaginary_items_with_uids;
class item_result;
class item_uids;
class t_ItemUID;
} // namespace GmClProto

namespace jqv {

// The accomplished-item garage's storage object and its request operation.
class AccomplishedItemGaragePort {
public:
    static constexpr const char* kName = "AccomplishedItemGaragePort";

    // Virtual, so that an implementation can be destroyed through a pointer to the port.
    virtual ~AccomplishedItemGaragePort() = default;

    virtual void receiveMaxSize(unsigned, unsigned, unsigned, unsigned)
    {
        // __func__ names the function it is written in, so this call has to stay in each method
        // body; moved into a shared helper it would report the helper's name.
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveNotifyModified(unsigned, unsigned, const GmClProto::t_ItemUID&,
                                       const GmClProto::accomplished_item_garage_operation_t&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Takes the same leading arguments as receiveNotifyModified and adds the item, so an
    // implementation can share the handling of the first four.
    virtual void receiveNotifyModifiedWithDetail(unsigned, unsigned, const GmClProto::t_ItemUID&,
                                                 const GmClProto::accomplished_item_garage_operation_t&,
                                                 const GmClProto::imaginary_item_with_result&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveCreateSnapshot(unsigned, const GmClProto::item_result&, unsigned, unsigned)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveFetchSnapshot(unsigned, const GmClProto::item_result&,
                                      const GmClProto::imaginary_items_with_uids&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveDeleteSnapshot(unsigned, const GmClProto::item_result&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The spelling belongs to the interface: an override must repeat it exactly, or it declares a
    // separate method and this default keeps running.
    virtual void receiveMoveToGarageResponce(unsigned, const GmClProto::item_result&,
                                             const GmClProto::item_uids&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveMoveFromGarageResponse(unsigned, const GmClProto::item_result&,
                                               const GmClProto::item_uids&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
