/*
 * Collects the part bases that an avatar's items hide. applyAvatarInfo empties the earlier result
 * and queues one entry per queried site under the info name its owner generates, then
 * loadAvatarInfo requests each distinct name once. Cached files are read inside that loop and
 * others arrive through onLoadAvatarInfoOf; both paths end in readHiddenParts, which fills the
 * three sets and takes the name out of m_pending. An empty m_pending means the work is done, and
 * executeCallback then calls the owner. A new apply or forgetOwner moves m_generation on, which
 * stops a loop still running over old names.
 */
#include "field_avatar/AvatarInfoTable.h"

#include "base/debug/AssertLog.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/RefPtr.h"
#include "field_avatar/Avatar.h"
#include "resource/ResourceManager.h"
#include "resource/resources/AvatarInfoResource.h"

#include <utility>

namespace jqv {

namespace {

constexpr const char* kInfoExtension = ".info";

const std::multimap<std::string, PBID>& shortNameToBaseID()
{
    // A multimap because one short name may stand for several bases: "Hand" gives both 33 and 34.
    static const std::multimap<std::string, PBID> s_tableShortNameToBaseID{
        {"Upper", PBID{53}},   {"Arm_up", PBID{3}},    {"Arm_dw", PBID{2}},   {"Lower", PBID{40}},
        {"Leg_up", PBID{39}},  {"Leg_dw", PBID{38}},   {"Hand", PBID{33}},    {"Hand", PBID{34}},
        {"Foot", PBID{25}},    {"Tail", PBID{50}},     {"Back", PBID{4}},     {"Face", PBID{14}},
        {"Hair_bk", PBID{26}}, {"Hair_bk2", PBID{27}}, {"Hair_fr", PBID{28}}, {"Hair_top", PBID{29}},
        {"Hair_sf", PBID{30}}, {"Hair_sb", PBID{31}},  {"Hair_tf", PBID{32}}};
    return s_tableShortNameToBaseID;
}

// The sites whose items may hide parts, in the order they are asked for.
constexpr std::pair<AvatarInfoTable::HideSite, int> kQueriedSites[] = {
    {AvatarInfoTable::HideHairs, 0},  {AvatarInfoTable::HideSkins, 5},  {AvatarInfoTable::HideSkins, 2},
    {AvatarInfoTable::HideSkins, 0},  {AvatarInfoTable::HideSkins, 8},  {AvatarInfoTable::HideLayers, 5},
    {AvatarInfoTable::HideLayers, 2}, {AvatarInfoTable::HideLayers, 4}, {AvatarInfoTable::HideLayers, 8}};

const std::vector<std::string>&
namesUnder(const std::unordered_map<std::string, std::vector<std::string>>& lists, const std::string& site)
{
    // Static because the function returns a reference, which has to outlive the call when the site
    // has no list.
    static const std::vector<std::string> kNone;
    const auto found = lists.find(site);
    return found != lists.end() ? found->second : kNone;
}

} // namespace

// The reference made by new is handed to autorelease, so whoever keeps the table has to retain it.
AvatarInfoTable* AvatarInfoTable::create()
{
    auto* pTable = new AvatarInfoTable();
    pTable->autorelease();
    return pTable;
}

void AvatarInfoTable::applyAvatarInfo(Avatar* pOwner, Callback callback)
{
    if (!pOwner) {
        debug::logAssertFailure("Avatar* pLoadingOwner is nullptr.");
        return;
    }
    ++m_generation;
    m_pending.clear();
    // readHiddenParts only adds to these sets, so the bases of the previous appearance would stay
    // hidden if they were not emptied here.
    m_hideSkins.clear();
    m_hideLayers.clear();
    m_hideHairs.clear();
    m_pLoadingOwner = pOwner;
    m_callback = callback;
    for (const auto& [kind, site] : kQueriedSites) {
        addLoadPartsInfo(kind, static_cast<PSID>(site));
    }
    loadAvatarInfo();
}

void AvatarInfoTable::forgetOwner()
{
    ++m_generation;
    m_pending.clear();
    m_pLoadingOwner = nullptr;
    m_callback = nullptr;
}

void AvatarInfoTable::addLoadPartsInfo(HideSite kind, PSID site)
{
    if (!m_pLoadingOwner) {
        return;
    }
    const std::string name = m_pLoadingOwner->generateAvatarInfoName(site);
    if (!name.empty()) {
        // Several sites can yield the same name. Each keeps its own entry, so one file read serves
        // every kind and site waiting for it.
        m_pending.emplace(name, HideParts{kind, site});
    }
}

void AvatarInfoTable::loadAvatarInfo()
{
    const unsigned generation = m_generation;
    // The loop below works on a copy of the names because reading a file erases its entries from
    // m_pending. Equal keys are adjacent in a multimap, so comparing with the last name is enough
    // to drop repeats: keys a, a, b give a, b.
    std::vector<std::string> names;
    for (const auto& entry : m_pending) {
        if (names.empty() || names.back() != entry.first) {
            names.push_back(entry.first);
        }
    }
    for (const std::string& name : names) {
        if (generation != m_generation) {
            return;
        }
        // The name may already have been answered, for instance by a request from an earlier
        // apply, and then needs no second load.
        if (m_pending.count(name) == 0) {
            continue;
        }
        const std::string path = makeInfoPath(name);
        if (ResourceManager::isCached(path)) {
            readHiddenParts(name, ResourceManager::loadBlockWait<AvatarInfoResource>(path));
            continue;
        }
        // The completion captures this reference, so the table stays alive until the load has
        // answered even if its owner has released it.
        const engine::RefPtr<AvatarInfoTable> pSelf(this);
        const bool started = ResourceManager::isExist<AvatarInfoResource>(path) &&
                             ResourceManager::load<AvatarInfoResource>(
                                 path, [pSelf, name](const std::shared_ptr<Resource>& pResource) {
                                     pSelf->onLoadAvatarInfoOf(name, pResource);
                                 });
        // A name that will get no completion has to leave the queue here; otherwise m_pending
        // would never become empty and the owner would never be called.
        if (!started) {
            m_pending.erase(name);
        }
    }
    // Covers the case where every name was cached, failed to start or was never queued, so that no
    // completion is left to finish the work. If the last completion has already called the owner,
    // the callback is null by now and this does nothing more.
    if (generation == m_generation) {
        finishWhenDone();
    }
}

// Entries are found by name alone, so a completion left over from an earlier apply fills the
// current entries of the same name, or adds nothing when there are none.
void AvatarInfoTable::onLoadAvatarInfoOf(const std::string& name, const std::shared_ptr<Resource>& pResource)
{
    const auto pInfo = std::dynamic_pointer_cast<AvatarInfoResource>(pResource);
    if (pInfo) {
        readHiddenParts(name, *pInfo);
    } else {
        m_pending.erase(name);
    }
    finishWhenDone();
}

void AvatarInfoTable::readHiddenParts(const std::string& name,
                                      const std::shared_ptr<AvatarInfoResource>& pInfo)
{
    if (!pInfo) {
        m_pending.erase(name);
        return;
    }
    readHiddenParts(name, *pInfo);
}

void AvatarInfoTable::readHiddenParts(const std::string& name, const AvatarInfoResource& info)
{
    // One file can answer several entries, for example the skins and the layers of site 5, both of
    // which look under "Lower" but in different lists.
    auto [first, last] = m_pending.equal_range(name);
    for (; first != last; ++first) {
        const HideParts& parts = first->second;
        const std::string site = generateSiteName(parts.site);
        switch (parts.kind) {
        case HideSkins:
            setBaseIDFromShortNames(namesUnder(info.hideSkins, site), m_hideSkins);
            break;
        case HideLayers:
            setBaseIDFromShortNames(namesUnder(info.hideLayers, site), m_hideLayers);
            break;
        case HideHairs:
            // The hair list is not divided by site, so the site name plays no part here.
            setBaseIDFromShortNames(info.hideHairs, m_hideHairs);
            break;
        }
    }
    // Erased only after the loop, since the iterators and the parts reference point into these
    // entries.
    m_pending.erase(name);
}

void AvatarInfoTable::finishWhenDone()
{
    if (m_pending.empty()) {
        executeCallback();
    }
}

void AvatarInfoTable::executeCallback()
{
    // Held for the call: the callback may let the owner go.
    const std::shared_ptr<Avatar> pOwner = cc_make_shared(std::exchange(m_pLoadingOwner, nullptr));
    // Owner and callback are both taken out of the members before the call. The callback can
    // therefore start a new apply without its values being wiped afterwards, and a second finish
    // finds nothing to call.
    const Callback callback = std::exchange(m_callback, nullptr);
    if (pOwner && callback) {
        ((*pOwner).*callback)();
    }
}

std::string AvatarInfoTable::generateSiteName(PSID site)
{
    switch (static_cast<int>(site)) {
    case 2:
        return "Upper";
    case 4:
        return "Hand";
    case 5:
        return "Lower";
    case 6:
        return "Back";
    case 7:
        return "Tail";
    case 8:
        return "Foot";
    default:
        return std::string();
    }
}

// Adds to the given set without clearing it, so results from several files accumulate. A name
// absent from the table is skipped, and a base named twice is stored once.
void AvatarInfoTable::setBaseIDFromShortNames(const std::vector<std::string>& names, std::set<PBID>& bases)
{
    const auto& table = shortNameToBaseID();
    for (const std::string& name : names) {
        auto [first, last] = table.equal_range(name);
        for (; first != last; ++first) {
            bases.insert(first->second);
        }
    }
}

std::string AvatarInfoTable::makeInfoPath(const std::string& name)
{
    return std::string(Avatar::ResourceImageDir) + "/" + name + "/" + name + kInfoExtension;
}

} // namespace jqv
