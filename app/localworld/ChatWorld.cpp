/*
 * Plays the other side of the area chat: it answers the chat's web requests and the game
 * procedures the character sends. One AreaRoom, made in serve and held by the registered handlers,
 * keeps the lines, whether Rin is here and where the character stands. A sent chat line reaches
 * hear, which stores it, confirms it, echoes it and lets Rin come or go; a move request only
 * updates the position. The web poll reads the stored lines back through roomAnswer, so notices
 * and polls tell the same story.
 */
#include "localworld/ChatWorld.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/CommunityWorld.h"
#include "localworld/Procedure.h"
#include "network/webapi/WebApi.h"

#include "base/json11/Json.h"
#include "testing/login/CharacterLook.h"
#include "testing/peer/GameProcedureReader.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using json11::Json;

constexpr int kOwn = testkit::LocalLoginWorld::kFirstCharacter;
// Used both in the web address of the room and in the game destination, which must name the same
// room.
constexpr std::uint32_t kAreaCategory = 8;
// The lines are dated from 2026-01-01 (UTC) on, so that the log's pictures never change.
constexpr std::int64_t kFirstLineTime = 1767225600;
// Where the character stands before it has walked: the first tile's centre.
constexpr float kFirstTileCentre = 31.1127f;
// Rin stands three tiles to the character's left on the screen, so that both balloons read.
constexpr float kBesideOffset = 240.0f;
constexpr int kFacingTheViewer = 180;
constexpr float kRunSpeed = 300.0f;

// The speaker is kOwn or the friend's id; nameOf takes anything but kOwn for the friend.
struct Line {
    int speaker;
    std::string text;
};

// Reads the bits of a wire word as a float, not its number: 0x43700000 gives 240.0. The copy
// through memcpy avoids the undefined behaviour of a pointer cast.
float floatOf(std::uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// What the area has heard and where the character is, shared by the game server's and the web
// server's threads.
class AreaRoom {
public:
    // Lines are only ever appended, as a line's index gives its time and id.
    void say(int speaker, const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back({speaker, text});
    }

    // Rin comes when away and goes when here; true when Rin has come.
    bool rinComesOrGoes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rinHere = !m_rinHere;
        return m_rinHere;
    }

    // Returns a copy, so that the caller can build its answer without the lock while new lines
    // arrive.
    std::vector<Line> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

    // Both coordinates change under one lock, so that beside never mixes an old x with a new y.
    void standAt(float x, float y)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_x = x;
        m_y = y;
    }

    // Before the first walk this gives x = 31.1127 - 240 = -208.8873 and y = -31.1127.
    GmClProto::t_MapPos beside() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return GmClProto::t_MapPos(m_x - kBesideOffset, m_y);
    }

private:
    // Guards every member below.
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    // Starts away, so the first line the character says brings Rin.
    bool m_rinHere = false;
    float m_x = kFirstTileCentre;
    float m_y = -kFirstTileCentre;
};

std::string roomAddress()
{
    return std::to_string(kAreaCategory) + "." + std::to_string(kOwn);
}

std::string nameOf(int speaker)
{
    return speaker == kOwn ? "Hunter" : CommunityWorld::kFriendName;
}

// Lines are one second apart by index, whatever the clock says: the third line, index 2, gets
// 1767225602.
std::int64_t lineTime(std::size_t index)
{
    return kFirstLineTime + static_cast<std::int64_t>(index);
}

// The id joins the time and the one-based index, so index 2 gives "1767225602.3".
Json lineRecord(const Line& line, std::size_t index)
{
    const std::string time = std::to_string(lineTime(index));
    return Json::object{{"id", time + "." + std::to_string(index + 1)},
                        {"from", "1." + std::to_string(line.speaker)},
                        {"to", roomAddress()},
                        {"time", time},
                        {"body", Json::object{{"type", "message"}, {"text", line.text}}}};
}

// One answer item per question of the chat's poll: the area room's last line time and its lines;
// every other room is empty.
testkit::HttpAnswer roomAnswer(const AreaRoom& room, const testkit::HttpRecordedRequest& request)
{
    // The first two characters of the body are cut off and the rest is URL-decoded JSON. A shorter
    // body or one that does not parse gives no questions, and the answer is an empty array.
    constexpr std::size_t kFieldName = 2;
    std::string error;
    const Json questions = Json::parse(
        jqv::webapi::UrlDecode(request.body.size() > kFieldName ? request.body.substr(kFieldName) : ""),
        error);
    // Taken once for the whole poll, so that the last time and the list of lines agree even if a
    // line is said meanwhile.
    const std::vector<Line> lines = room.lines();
    Json::array items;
    for (const Json& question : questions.array_items()) {
        const std::string kind = question["x"].string_value();
        // False for an empty room too, which keeps size() - 1 below from wrapping round.
        const bool heard = question["group"].string_value() == roomAddress() && !lines.empty();
        Json body = Json::array{};
        if (kind == "u") {
            body = Json::array{heard ? std::to_string(lineTime(lines.size() - 1)) : std::string("0")};
        } else if (kind == "s" && heard) {
            // The whole log goes out each time, oldest first, not just the lines since the last
            // poll.
            Json::array records;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                records.emplace_back(lineRecord(lines[i], i));
            }
            body = records;
        }
        // Added for unknown kinds and other rooms as well, with an empty body, so that answers
        // keep the order of the questions.
        items.emplace_back(Json::object{{"status", 200}, {"body", body}});
    }
    return testkit::HttpAnswer::json(Json(items).dump());
}

// The character look-up: the character and Rin, by name and look, whichever the path asks for; the
// chat's face icons draw the look.
testkit::HttpAnswer speakersAnswer(const std::vector<int>& speakers)
{
    // Both speakers share one look record; only the id and the name are replaced in the copy.
    Json::array records;
    for (const int speaker : speakers) {
        Json::object record = CommunityWorld::hunterLookRecord().object_items();
        record["cuid"] = std::to_string(speaker);
        record["name"] = nameOf(speaker);
        records.emplace_back(record);
    }
    return testkit::HttpAnswer::json(Json(records).dump());
}

GmClProto::destination_t roomDestination()
{
    return GmClProto::destination_t(kAreaCategory, GmClProto::channel_t(0, kOwn), GmClProto::topic_t(),
                                    GmClProto::auxiliary_t());
}

// The destination is the same for both speakers, so Rin's lines land in the character's own room.
std::string chatNotice(int speaker, const std::string& text)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_CHAT, roomDestination(), GmClProto::ObjectUID(0, speaker),
                     tavol::string(nameOf(speaker).c_str()), tavol::string(text.c_str()));
}

// The appearance goes first and the shape follows for the same object id.
void rinWalksUp(testkit::ScriptedPeer& peer, const AreaRoom& room, int areaUidLow)
{
    const int rin = CommunityWorld::kFriend;
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_PLAYER_APPEAR, 1U, GmClProto::ObjectUID(0, rin),
                                     tavol::string(CommunityWorld::kFriendName),
                                     GmClProto::t_PlayerFieldNameInfo(), GmClProto::name_prefix_t(), 0,
                                     kRunSpeed, GmClProto::t_ModelVolume(1, 1),
                                     GmClProto::t_AreaUID(0, areaUidLow), room.beside(), kFacingTheViewer,
                                     GmClProto::e_AppearReason(GmClProto::e_AppearReason::MOVE_IN)));
    peer.sendGameProcedure(testkit::characterShapeProcedure(0, rin, CommunityWorld::hunterLook()));
}

// Names the same object and area as the appearance did.
void rinWalksOff(testkit::ScriptedPeer& peer, int areaUidLow)
{
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_OBJECT_DISAPPEAR,
                                     GmClProto::ObjectUID(0, CommunityWorld::kFriend),
                                     GmClProto::t_AreaUID(0, areaUidLow),
                                     GmClProto::e_DisappearReason(GmClProto::e_DisappearReason::MOVE_OUT)));
}

// The character's line: the send is confirmed and the area hears it; Rin, when away, walks up and
// greets the character, and when here, says goodbye and walks off.
void hear(testkit::ScriptedPeer& peer, AreaRoom& room, const testkit::LocalLoginWorld& world,
          testkit::GameProcedureReader& reader)
{
    // The reader moves forward only, so the destination's seven words must be consumed before the
    // text can be read.
    constexpr int kDestinationWords = 7;
    for (int i = 0; i < kDestinationWords; ++i) {
        reader.u32();
    }
    const std::string text = reader.text();
    // Stored before the notice goes out, so that a poll made on receiving it already finds the
    // line.
    room.say(kOwn, text);
    peer.sendGameProcedure(procedure(
        Ids::FUNCTION_ID_C_GMCL_CHAT_SEND_REQ_Response,
        GmClProto::e_GmClChatSendResult(GmClProto::e_GmClChatSendResult::E_GMCL_CHAT_SEND_SUCCESS)));
    peer.sendGameProcedure(chatNotice(kOwn, text));
    // Flips the state once per line, and the result decides everything below: the first line
    // brings the greeting, the second the farewell, the third the greeting again.
    const bool comes = room.rinComesOrGoes();
    if (comes) {
        rinWalksUp(peer, room, world.areaUidLow());
    }
    const char* answer = comes ? ChatWorld::kGreeting : ChatWorld::kFarewell;
    room.say(CommunityWorld::kFriend, answer);
    peer.sendGameProcedure(chatNotice(CommunityWorld::kFriend, answer));
    // Rin leaves only after the farewell is sent, just as she appears before the greeting, so she
    // is in the area whenever she speaks.
    if (!comes) {
        rinWalksOff(peer, world.areaUidLow());
    }
}

} // namespace

// The handlers outlive this call: they share ownership of the room but hold the world by plain
// pointer, so the world must live as long as they can run.
void ChatWorld::serve(testkit::LocalLoginWorld& world)
{
    auto pRoom = std::make_shared<AreaRoom>();
    world.web().answerWith(
        "/chat/" + std::to_string(kOwn),
        [pRoom](const testkit::HttpRecordedRequest& request) { return roomAnswer(*pRoom, request); });
    const int rin = CommunityWorld::kFriend;
    // The pair is registered in both orders, as the ids stand in the path in the order asked for.
    for (const std::vector<int>& speakers :
         std::vector<std::vector<int>>{{kOwn}, {rin}, {kOwn, rin}, {rin, kOwn}}) {
        std::string path = "/character/detail/";
        for (std::size_t i = 0; i < speakers.size(); ++i) {
            path += (i == 0 ? "" : ",") + std::to_string(speakers[i]);
        }
        world.web().answerWith(
            path, [speakers](const testkit::HttpRecordedRequest&) { return speakersAnswer(speakers); });
    }
    const testkit::LocalLoginWorld* pWorld = &world;
    world.addGameAnswers(
        testkit::answersOf([pRoom, pWorld](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
            // Procedures other than these two are passed over here.
            testkit::GameProcedureReader reader(unit.payload);
            if (reader.procedureId() == Ids::FUNCTION_ID_C_GMCL_CHAT_SEND_REQ) {
                hear(peer, *pRoom, *pWorld, reader);
            } else if (reader.procedureId() == Ids::FUNCTION_ID_C_GMCL_CHAR_MOVE_REQ) {
                // Velocity, area, start, then the end the character walks to.
                constexpr int kWordsBeforeTheEnd = 5;
                for (int i = 0; i < kWordsBeforeTheEnd; ++i) {
                    reader.u32();
                }
                // Read in its own statement, because the order in which call arguments are
                // evaluated is unspecified and x comes before y. The end of the walk is kept, so
                // Rin appears beside where the character is heading.
                const float x = floatOf(reader.u32());
                pRoom->standAt(x, floatOf(reader.u32()));
            }
        }));
}

} // namespace vardel::localworld
