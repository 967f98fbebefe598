#pragma once

#include <functional>

namespace jqv::garage {

// A garage's event interface `Handler`, whose item events carry a `const Item&`, holding one function
// object per event in the interface's order; each event calls its function object when one is set.
// Both garages' adapters are this one over their own interface. A copy of the function runs, so a
// function object may clear or replace itself while it is called.
template <class Handler, class Item> class ForwardingEventHandler : public Handler {
public:
    using InitializedFunction = std::function<void(unsigned, unsigned)>;
    using Function = std::function<void()>;
    using ItemFunction = std::function<void(const Item&)>;

    void onGarageInitialized(unsigned uniqueItemCapacity, unsigned sameItemCapacity) override
    {
        forward(onInitialized, uniqueItemCapacity, sameItemCapacity);
    }
    void onGarageReady() override { forward(onReady); }
    void onGarageSyncError() override { forward(onSyncError); }
    void onGarageItemModified(const Item& item) override { forward(onModified, item); }
    void onGarageItemAdded(const Item& item) override { forward(onAdded, item); }
    void onGarageItemRemoved(const Item& item) override { forward(onRemoved, item); }

    InitializedFunction onInitialized;
    Function onReady;
    Function onSyncError;
    ItemFunction onModified;
    ItemFunction onAdded;
    ItemFunction onRemoved;

private:
    template <class Signature, class... Args>
    static void forward(const std::function<Signature>& function, const Args&... args)
    {
        if (function) {
            const std::function<Signature> call = function;
            call(args...);
        }
    }
};

} // namespace jqv::garage
