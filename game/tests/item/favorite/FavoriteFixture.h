/*
 * Sets up everything the favourite sets and their windows need: layout scripts, texts, item boxes,
 * and a scripted game server with ports on both sides. A test calls startFavorites, optionally
 * with changed layouts, and may then pass lists in directly with receive. For requests it calls
 * goOnline, waits with waitSent, reads what sent returns, and replies with answer; the bytes come
 * back through the network port to FavoriteEquipments. Pop-ups end up in one list that the test
 * compares. Colours of slot pictures must be set before startFavorites, as it writes the files.
 */
#pragma once

#include "../../item_select/SelectPagesFixture.h"

#include "character/ObjectParam.h"
#include "engine/files/FileUtils.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/WindowManager.h"
#include "item/favorite/FavoriteEquipments.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/StoreFavoriteSetName_Response.h"
#include "network/item/StoreSetInFavorites_Response.h"
#include "network/port/FavoritePort.h"
#include "protocol/item_fusion_garage/fav_sets.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "resource/ResourceManager.h"
#include "testing/peer/GameProcedureReader.h"

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The favourite windows' fixture layouts, with exactly the parts the windows name (`without` leaves
// one out), their texts, and the scripted game server.
namespace favoritetest {

using detailtest::Layout;

constexpr const char* kLockPicture = "gui/Equipment/lock.png";

// The picture path is put between two pieces of JSON as it is, so it must not contain quotes or
// backslashes. The default name "Set %d" gives "Set 3" for slot 3.
inline std::string texts(const std::string& lockPicture = kLockPicture)
{
    // The key "not_func" supplies the text for NOT_FOUND. It has to stay spelt this way, or that
    // error loses its text.
    return R"({
        "favorite_texts": {
            "name": "Set %d",
            "warning_save": "Save this set?", "warning_load": "Load this set?",
            "newcontinent_seal_warning": "Sealed on the new continent",
            "auxiliary_lock_icon": ")" +
           lockPicture + R"(",
            "respons_errors": {
                "bad_request": "Bad request", "forbidden": "Forbidden", "not_func": "Not found",
                "internal_server": "Server error", "not_ready": "Not ready", "no_space_left": "No space",
                "unknown": "Unknown error"
            }
        },
        "equipment_texts": {"empty_text": "none", "core": {"unknown_text": "Unknown core", "empty_text": "No core"}}
    })";
}

inline std::string textInput(const Layout& l, const std::string& name)
{
    // The extra fields begin with a comma because they follow others inside the same table.
    return l.part("kGUI_TextInput", name, ", tapSize = {200, 40}, fontName = \"Arial\", fontSize = 20");
}

inline std::string selectLayout(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1104, "",
                {l.group("groupBase", {l.button("btnClose"), l.button("btnSave"), l.button("btnLoad"),
                                       l.button("btnEdit"), textInput(l, "textInputName")})}));
}

inline std::string nameEditLayout(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, "",
        {l.group("groupBase", {l.button("btnClose"), l.button("btnEdit"), textInput(l, "textInputName")})}));
}

inline std::string edgeLabel(const Layout& l, const std::string& name)
{
    return l.part("kGUI_LabelEdge", name, ", text = \"\", fontName = \"Arial\", fontSize = 20");
}

// A grid of `rows` row groups, 5 rows high.
inline std::string auxiliaryGrid(const Layout& l, const std::string& name, unsigned rows)
{
    // The height is always that of 5 rows, 480, whatever the number of row groups. With 3 rows the
    // groups are IconFrame0 to IconFrame2 and the rest of the grid stays empty.
    std::vector<std::string> parts;
    for (unsigned row = 0; row < rows; ++row) {
        parts.push_back(l.group("IconFrame" + std::to_string(row)));
    }
    return l.sized("kGUI_Group", name, 600, 5 * 96, "", parts);
}

// Fewer or more rows than 5 let a test meet a grid that does not fit the number of auxiliaries.
// The value applies to all three grids alike.
inline std::string operationLayout(const Layout& l = Layout(), unsigned rows = 5)
{
    std::vector<std::string> labels;
    for (const char* name : {"labelOverallpower", "labelJob", "labelLevel", "labelAttack", "labelDefense",
                             "labelMagicAttack", "labelMagicDefense", "labelFire", "labelWater", "labelEarth",
                             "labelWind", "labelDark", "labelLight"}) {
        labels.push_back(l.label(name));
    }
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, "",
        {l.group("groupBase",
                 {l.button("btnYes"), l.button("btnNo"),
                  l.group("warnings", {edgeLabel(l, "labelEdgeWarning1")}),
                  l.group("warnings2", {edgeLabel(l, "labelEdgeWarning2")}), l.group("status", labels),
                  l.sized("kGUI_ScrollArea", "scrollList", 640, 700, "",
                          {l.group("IconFrameWeapons"), l.group("IconFrameProtectors"),
                           l.group("IconFrameAccessorys"), auxiliaryGrid(l, "Auxiliaries", rows),
                           auxiliaryGrid(l, "AuxiliaryForProtectors", rows),
                           auxiliaryGrid(l, "AuxiliaryForAccessories", rows)}),
                  l.group("groupFaceIconBase")})}));
}

inline std::string listLayout(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1104, "",
                {l.group("groupBase", {l.button("btnClose"), l.scroll("scrollList", 640, 900)})}));
}

// One row of the list, in a file of its own. At 120 high, no more than seven whole rows fit into
// the list's 900.
inline std::string recordLayout(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 600, 120, "",
                {l.label("labelName"), l.label("labelJob"), l.group("powerFrame", {l.label("labelPower")}),
                 l.label("labelNowEntry"), l.button("btnRecord"), l.group("groupIcon")}));
}

// Keeps order, repeats and zeros as given and checks no length, so a test can also build a list
// that is too long.
inline GmClProto::fav_items uidList(const std::vector<jqv::uidItemUID>& uids)
{
    GmClProto::fav_items list;
    for (const jqv::uidItemUID uid : uids) {
        list.add(jqv::toProtocolItemUID(uid));
    }
    return list;
}

// Fills only weapons and protectors; the latter go into the field called items. The remaining
// lists stay empty.
inline GmClProto::fav_set record(unsigned slot, const std::string& name, unsigned job,
                                 const std::vector<jqv::uidItemUID>& weapons = {},
                                 const std::vector<jqv::uidItemUID>& protectors = {})
{
    GmClProto::fav_set set;
    set.index = slot;
    set.name = name.c_str();
    set.job = job;
    set.weapons = uidList(weapons);
    set.items = uidList(protectors);
    return set;
}

// Goes straight to FavoriteEquipments, so it works without a login. The maximum is independent of
// the number of sets passed: a test may give 9 with a single set.
inline void receive(unsigned maxSize, const std::vector<GmClProto::fav_set>& sets, int status = 0)
{
    GmClProto::fav_sets list;
    for (const auto& set : sets) {
        list.add(set);
    }
    jqv::FavoriteEquipments::receiveFavorites(GmClProto::fav_result(status), maxSize, list);
}

// Hands the network's favourite list and answers to the favourite sets, as the start-up does.
class FavoriteNetwork final : public jqv::FavoritePort {
public:
    // Only passes its arguments on, as do the others here. While this port is in place, what the
    // scripted server sends ends in the same functions that tests call directly.
    void receiveFavorites(const GmClProto::fav_result& status, unsigned maxSize,
                          const GmClProto::fav_sets& sets) override
    {
        jqv::FavoriteEquipments::receiveFavorites(status, maxSize, sets);
    }
    void receiveGmClStoreSetInFavorites(jqv::StoreSetInFavorites_Response* pAnswer) override
    {
        jqv::FavoriteEquipments::receiveGmClStoreSetInFavorites(pAnswer);
    }
    void receiveGmClStoreFavoriteSetName(jqv::StoreFavoriteSetName_Response* pAnswer) override
    {
        jqv::FavoriteEquipments::receiveGmClStoreFavoriteSetName(pAnswer);
    }
    void receiveGmClEquipSetInFavorites(jqv::EquipSetInFavorites_Response* pAnswer) override
    {
        jqv::FavoriteEquipments::receiveGmClEquipSetInFavorites(pAnswer);
    }
};

// The files of the favourite windows, each replaceable.
struct Layouts {
    std::string select = selectLayout();
    std::string nameEdit = nameEditLayout();
    std::string operation = operationLayout();
    std::string list = listLayout();
    std::string record = recordLayout();
    // The namespace is needed because the member has the same name as the function and would hide
    // it.
    std::string texts = favoritetest::texts();
};

// The pop-ups shown, those with an OK button marked "OK:".
class Notices final : public jqv::ItemNoticePort {
public:
    // Keeps a reference, so the list must live longer than this object.
    explicit Notices(std::vector<std::string>& shown) : m_shown(shown) {}
    void popUpMessage(const std::string& text) override { m_shown.push_back(text); }
    // The mark lets one comparison check both the text and the kind of pop-up, as in "OK:Not
    // found".
    void popUpWithOkButton(const std::string& text) override { m_shown.push_back("OK:" + text); }

private:
    std::vector<std::string>& m_shown;
};

// The pages' fixture with the favourite layouts and texts, owned boxes (weapon capacity 5, protector
// 2, auxiliaries 10 of 30) and the scripted game server.
class FavoriteFixture : public selecttest::SelectPagesFixture {
protected:
    static constexpr jqv::uidItemUID kWeapon = 1001;
    static constexpr jqv::uidItemUID kSpareWeapon = 1002;
    static constexpr jqv::uidItemUID kUpper = 2001;
    static constexpr jqv::uidItemUID kLower = 2002;
    static constexpr jqv::uidItemUID kHead = 3001;
    static constexpr jqv::uidItemUID kOther = 9501;

    // The base has already started the item managers at this point, and they end only after the
    // destructor below has run.
    FavoriteFixture() { jqv::FavoriteEquipments::initialize(); }

    ~FavoriteFixture() override
    {
        // Windows still open may refer to the sets, so they are closed at once, without waiting
        // for a later frame, before the sets are terminated.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::FavoriteEquipments::terminate();
    }

    void startFavorites(const Layouts& layouts = Layouts())
    {
        // The files are added before startDetail, which also receives the texts; a layout changed
        // after that needs rewrite.
        m_extra.file("gui/Equipment/equipment_favorite_operation_select.lua", layouts.select)
            .file("gui/Equipment/equipment_favorite_operation_nameedit.lua", layouts.nameEdit)
            .file("gui/Equipment/equipment_favorite_operation.lua", layouts.operation)
            .file("gui/Equipment/equipment_favorite_list.lua", layouts.list)
            .file("gui/Equipment/equipment_favorite_list_record.lua", layouts.record)
            .file(kLockPicture, png(8, 8, engine::Color4B(40, 40, 40, 255)));
        for (int part = 4; part <= 10; ++part) {
            // The number has two digits, from soubi_parts04.png to soubi_parts10.png, so only
            // those below 10 get a leading zero. The full path is also the key into m_slotColors.
            const std::string path = "gui/Equipment/soubi_parts" + std::string(part < 10 ? "0" : "") +
                                     std::to_string(part) + ".png";
            const auto coloured = m_slotColors.find(path);
            m_extra.file(path, png(80, 80,
                                   coloured != m_slotColors.end() ? coloured->second
                                                                  : engine::Color4B(60, 60, 60, 255)));
        }
        startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                    detailtest::skillDetailRowLayout(), detailtest::costLayout(), layouts.texts);
        GmClProto::t_ObjectParamOne own;
        // The mask marks the job as the one field that is filled in; the rest of the parameters
        // are not meant to be read.
        own.ulMask = jqv::ObjectParam::kMask_Job;
        own.eJob = 3;
        jqv::OwnManager::getInstance()->setPlayerParam(own);
        jqv::ItemBoxManager::receiveItemBoxInfo(selecttest::kOwner, jqv::s_equipCheckBoxTypes);
        for (const jqv::e_ItemBoxType type : jqv::s_equipCheckBoxTypes) {
            const bool auxiliary = type == jqv::ITEM_BOX_TYPE_AUXILIARY ||
                                   type == jqv::ITEM_BOX_TYPE_PROTECTOR_AUXILIARY ||
                                   type == jqv::ITEM_BOX_TYPE_ACCESSORY_AUXILIARY;
            // Weapons and protectors get 5 places, auxiliaries 10 that can grow to 30, and
            // everything else 50. Outside the auxiliaries the capacity is also the maximum, so
            // those boxes cannot be extended.
            const unsigned capacity = type == jqv::ITEM_BOX_TYPE_WEAPON      ? 5
                                      : type == jqv::ITEM_BOX_TYPE_PROTECTOR ? 5
                                      : auxiliary                            ? 10
                                                                             : 50;
            jqv::ItemBoxManager::receiveItemBoxCapacity(type, capacity, auxiliary ? 30 : capacity);
        }
        // One weapon and one protector lie in the equipment boxes. The spare weapon, the lower and
        // head items and the one of category 950 are owned but lie in the inventory.
        fill(jqv::ITEM_BOX_TYPE_WEAPON, {item(kWeapon, 101, 1)});
        fill(jqv::ITEM_BOX_TYPE_PROTECTOR, {item(kUpper, 201, 2)});
        fill(jqv::ITEM_BOX_TYPE_INVENTORY,
             {item(kSpareWeapon, 101, 3), item(kLower, 202, 4), item(kHead, 301, 5), item(kOther, 950, 6)});
        // Puts the weapon into the first of five places, after the box has received it. A set
        // stored from here therefore sends its weapons as 1001, 0, 0, 0, 0.
        jqv::ItemBoxManager::receiveLoadWeaponOrder({kWeapon, 0, 0, 0, 0});
        // Called for its side effect: it creates m_pInventory, which tests use directly, now that
        // the boxes are filled.
        dataSet();
        // Drops the messages of the start-up, so a test finds only what it caused itself.
        log().clear();
    }

    // An owned item whose status is its icon number times ten in attack and defence.
    static std::shared_ptr<jqv::ItemOne> item(jqv::uidItemUID uid, jqv::item::category::ID category,
                                              int iconId)
    {
        auto pItem = equipmenttest::item(uid, category, iconId);
        // Known numbers make a wrong sum visible: kWeapon with icon 1 gives 10, kUpper with icon 2
        // gives 20, kHead with icon 5 gives 50.
        pItem->status.attack = iconId * 10;
        pItem->status.defense = iconId * 10;
        return pItem;
    }

    // Rewrites one file of the package in place.
    void rewrite(const std::string& path, const std::string& text)
    {
        std::ofstream file(engine::FileUtils::getInstance().getPackageRoot() + "/" + path,
                           std::ios::binary | std::ios::trunc);
        file << text;
        // Closed before the unload, so that the whole text is on disk when the file is next read.
        // Without the unload a copy already loaded could be used again.
        file.close();
        jqv::ResourceManager::unload(path);
    }

    // The network starts only with this login, so requests made earlier are refused.
    void goOnline() { m_game.login(); }

    // What the client sent since the login.
    std::vector<std::string> sent() const { return m_game.sentAfterLogin(); }

    void waitSent(std::size_t count)
    {
        // A failed wait is reported but does not end the test, so callers assert the size of
        // sent() before they index into it.
        EXPECT_TRUE(harness().runUntil([&] { return sent().size() >= count; }, 600));
        // Runs on a little after the expected number is reached, so that a message too many also
        // arrives and shows in the count.
        harness().runFor(0.2);
    }

    void answer(const std::string& bytes)
    {
        m_game.peer().sendGameProcedure(bytes);
        // The bytes still have to travel to the client and be handled there, so the caller can
        // check the effect as soon as this returns.
        harness().runFor(0.3);
    }

    static std::vector<jqv::uidItemUID> uids(testkit::GameProcedureReader& reader)
    {
        std::vector<jqv::uidItemUID> read;
        const std::uint32_t count = reader.u32();
        for (std::uint32_t at = 0; at < count; ++at) {
            // The list is a count followed by two halves for each id, the high one first; 1001
            // arrives as 0 and 1001. The halves are read in separate statements to keep that
            // order. Each is made unsigned before it is widened, as a low half of -1 would
            // otherwise fill the upper 32 bits and wipe out the high half.
            const auto high = static_cast<std::uint32_t>(reader.i32());
            const auto low = static_cast<std::uint32_t>(reader.i32());
            read.push_back((static_cast<jqv::uidItemUID>(high) << 32) | low);
        }
        return read;
    }

    // Colours of empty-slot pictures, set before `startFavorites`; the others are grey.
    std::map<std::string, engine::Color4B> m_slotColors;
    // Declared before the port that refers to it, so it is constructed earlier and destroyed
    // later.
    std::vector<std::string> m_popUps;
    testkit::ScopedPort<jqv::ItemNoticePort> m_popUpPort{std::make_unique<Notices>(m_popUps)};
    testkit::ScopedPort<jqv::FavoritePort> m_favorites{std::make_unique<FavoriteNetwork>()};
    // Comes last, so both ports are in place before the game exists and are removed only after it
    // is gone.
    testkit::LoggedInGame m_game{harness(), testkit::LoggedInGame::NetworkStart::kAtLogin};
};

} // namespace favoritetest
