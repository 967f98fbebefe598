// Arbitrary bytes as a community web answer, through every reader of the community model: the list
// row with both readers, the character detail, the friend record, the party's member answer and the
// nearby characters, the ranking answer and each element of a publisher-platform friend answer. Only
// the errors the readers name may leave them, and no count passes its cap.
#include "base/json11/Json.h"
#include "base/utility/CoreJsonUtility.h"
#include "community/character/detail/CharacterRankingInfo.h"
#include "community/platformfriend/gui/PlatformFriendInfo.h"
#include "community_model/CommunityCharInfo.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityListInfoOne.h"
#include "community_model/FriendInfo.h"
#include "community_model/gpsweb/CharacterInfo.h"
#include "community_model/partyweb/PartyInfo.h"

#include "corelib/exception/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

void readWithJson11(const json11::Json& answer)
{
    jqv::CommunityListInfoOne row;
    row.updateInfo(answer);
    require(row.getQuestList().size() <= jqv::community::kMaxQuestEntries);

    jqv::CommunityCharInfo detail;
    try {
        detail.updateInfo(answer);
    } catch (const std::invalid_argument&) {
    }
    require(detail.m_bodyExtra.m_questList.size() <= jqv::community::kMaxQuestEntries);

    jqv::FriendInfo friends;
    friends.updateFriendInfoHeader(answer["header"]);
    friends.updateFriendInfoOwner(answer["ownerinfo"]);
    friends.updateFriendInfoList(answer["list"]);
    require(friends.getFriendList().size() <= jqv::community::kMaxCommunityListRows);
    for (const auto& pRow : friends.getFriendList()) {
        require(pRow->getPartySize() >= 1);
    }

    jqv::partyweb::PartyInfo party;
    try {
        party.updateInfo(answer);
    } catch (const std::invalid_argument&) {
    }
    require(party.getList().getBody().size() <= jqv::community::kMaxCommunityListRows);

    jqv::gpsweb::CharacterInfo nearby;
    nearby.updateInfo(answer);
    require(nearby.getCharacterUIDs().size() <= jqv::community::kMaxCommunityListRows);

    jqv::CharacterRankingInfo ranking(answer);
    require(ranking.m_records.size() <= jqv::CharacterRankingInfo::kMaxRankingRecords);
    require(std::is_sorted(ranking.m_records.begin(), ranking.m_records.end(),
                           [](const jqv::CharacterRankingInfoOne& a, const jqv::CharacterRankingInfoOne& b) {
                               return a.m_rank < b.m_rank;
                           }));
    for (const jqv::CharacterRankingInfoOne& record : ranking.m_records) {
        require(record.getShownScore() >= 0 ||
                record.m_scoreKind != jqv::CharacterRankingInfoOne::kScoreKindHitRate);
    }
}

void readPlatformFriends(const json11::Json& answer)
{
    if (!answer["body"].is_array()) {
        return;
    }
    const int ownWorld = answer["header"]["world"].int_value();
    for (const json11::Json& element : answer["body"].array_items()) {
        jqv::PlatformFriendInfo info("nick", "open id");
        info.update(ownWorld, element);
        require(!info.isInGameChara() || (info.isRegistered() && info.getWorldNumber() == ownWorld));
        // A friend who does not play here is shown by the nickname and the shared default appearance.
        require(info.isInGameChara() || info.getCharName() == "nick");
        require(info.isInGameChara() || &info.getShapeInfo() == &jqv::PlatformFriendInfo::defaultShapeInfo());
    }
}

void readWithCoreLibrary(const std::string& text)
{
    tavol::JSON::Value value;
    if (!jqv::json::parse(value, text)) {
        return;
    }
    jqv::CommunityListInfoOne row;
    try {
        row.updateInfo(value);
    } catch (const tavol::JSONWrongTypeException&) {
    }
    require(row.getQuestList().size() <= jqv::community::kMaxQuestEntries);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const json11::Json answer = json11::Json::parse(text, error);
    readWithJson11(answer);
    readPlatformFriends(answer);
    readWithCoreLibrary(text);
    return 0;
}
