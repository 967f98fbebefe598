#pragma once

#include "flash/linkage/AvatarPartIds.h"

#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace jqv {

class Avatar;
class AvatarInfoResource;
class Resource;

// The part bases that the equipped items of an appearance hide, read from their ".info" files: the
// body skins under equipment, the equipment layers and the hairs (and face) under a head item.
class AvatarInfoTable : public engine::Ref {
public:
    enum HideSite : int { HideSkins = 0, HideLayers = 1, HideHairs = 2 };

    struct HideParts {
        HideSite kind;
        PSID site;
    };

    using Callback = void (Avatar::*)();

    static AvatarInfoTable* create();

    // Calls the callback on the owner once every file of the owner's appearance has been read; at once
    // when there is nothing to read.
    void applyAvatarInfo(Avatar* pOwner, Callback callback);
    // The owner is going: files still loading then call nobody.
    void forgetOwner();
    void addLoadPartsInfo(HideSite kind, PSID site);
    void loadAvatarInfo();
    void executeCallback();

    static std::string generateSiteName(PSID site);
    static void setBaseIDFromShortNames(const std::vector<std::string>& names, std::set<PBID>& bases);
    // "avatar/" + name + "/" + name + ".info".
    static std::string makeInfoPath(const std::string& name);

    std::size_t getPendingCount() const { return m_pending.size(); }
    const std::set<PBID>& getHideSkins() const { return m_hideSkins; }
    const std::set<PBID>& getHideLayers() const { return m_hideLayers; }
    const std::set<PBID>& getHideHairs() const { return m_hideHairs; }

private:
    AvatarInfoTable() = default;

    // The completion of one requested name, bound at the request; no resource (a failed load) drops the
    // name's entries as a missing file does.
    void onLoadAvatarInfoOf(const std::string& name, const std::shared_ptr<Resource>& pResource);
    // No resource drops the name's entries.
    void readHiddenParts(const std::string& name, const std::shared_ptr<AvatarInfoResource>& pInfo);
    void readHiddenParts(const std::string& name, const AvatarInfoResource& info);
    void finishWhenDone();

    std::set<PBID> m_hideSkins;
    std::set<PBID> m_hideLayers;
    std::set<PBID> m_hideHairs;
    std::multimap<std::string, HideParts> m_pending;
    // Not held: the owner holds the table, and forgets itself here when it goes.
    Avatar* m_pLoadingOwner = nullptr;
    Callback m_callback = nullptr;
    // Moves on at every apply, so a loop over the queued names ends when a nested apply restarted it.
    unsigned m_generation = 0;
};

} // namespace jqv
