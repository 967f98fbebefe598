#pragma once

#include "item/port/FavoriteSet.h"
#include "system/port/FeaturePorts.h"

#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace GmClProto {
class fav_set;
}

namespace jqv {

class NetworkObject;
class WorkingItemInventory;

// The favourite equipment sets, which a later subsystem keeps. Until then there are none, but the
// equipment screens still commit what the character wears: slot 0 is stored and equipped by sending
// the two requests here, and their answers reach the callback kept under their number.
class FavoritesPort {
public:
    static constexpr const char* kName = "FavoritesPort";

    using AnswerCallback = std::function<void(NetworkObject*)>;
    // The job the player chose in the list; none when the list closed without a choice.
    using ListClosed = std::function<void(std::optional<int> job)>;

    virtual ~FavoritesPort() = default;

    virtual bool isAvailable() const { return false; }
    virtual unsigned getSize() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual const FavoriteSet& getSet(unsigned slot) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return FavoriteSet::s_empty;
    }
    // "favorite_texts.name" of "equipment_texts" filled with the slot.
    virtual std::string createSetName(std::uint32_t slot) const;
    // Sends the store request; `answered` gets its answer. false when nothing could be sent.
    virtual bool requestGmClStoreSetInFavorites(std::uint32_t requestNumber, const GmClProto::fav_set& set,
                                                const AnswerCallback& answered);
    // Sends the equip request of the slot; `answered` gets its answer. false when nothing could be sent.
    virtual bool requestGmClEquipSetInFavorites(std::uint32_t requestNumber, std::uint32_t slot,
                                                const AnswerCallback& answered);
    // The favourite list in the rectangle; without the favourites it logs and reports no choice in
    // the next frame.
    virtual void openFavoriteList(const engine::Rect& rect,
                                  const std::shared_ptr<WorkingItemInventory>& pInventory, int job,
                                  const ListClosed& closed);
    // Closes the favourite list and its operation windows when they are open.
    virtual void closeWindows() {}
};

} // namespace jqv
