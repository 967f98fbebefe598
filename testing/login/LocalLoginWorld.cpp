/*
 * Plays the web and game servers of a login on loopback, taking a client from the host entry to a
 * character standing on a field. Web routes hand out documents and tokens, and answerGame picks
 * its answer by the id of the client's procedure. The two sides meet in the device token: the web
 * routes store it, and the account login enciphers the session token with it. Setters change
 * atomics or fields under the mutex, and later answers pick the values up. A warp goes out as
 * warp, area entry and finish, and the client's response to the finish brings the appearance.
 */
#include "testing/login/LocalLoginWorld.h"

#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

#include "corelib/crypto/Blowfish.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace testkit {
namespace {

constexpr std::uint32_t kAccountLoginRequest = 0x98edd89c;
constexpr std::uint32_t kAccountLoginResponse = 0x83d6a3b7;
constexpr std::uint32_t kCharacterList = 0xc2b72018;
constexpr std::uint32_t kLockedServerInfo = 0xe9848146;
constexpr std::uint32_t kCharacterLoginRequest = 0x24f8b2ea;
constexpr std::uint32_t kCharacterLoginResponse = 0x19aac5fc;
constexpr std::uint32_t kCharacterCreateRequest = 0x1e6bde29;
constexpr std::uint32_t kCharacterCreateResponse = 0x646507ef;
constexpr std::uint32_t kSyncTimer = 0xd5a4d306;
constexpr std::uint32_t kPingRequest = 0x0a78d721;
constexpr std::uint32_t kWarp = 0xbb281483;
constexpr std::uint32_t kAreaEnter = 0x6dff0f05;
constexpr std::uint32_t kWarpFinish = 0x3379d6a1;
constexpr std::uint32_t kZoneInRequest = 0x264f15d2;
constexpr int kWarpReasonNormal = 1;
constexpr int kWarpReasonQuestStart = 4;
constexpr std::uint32_t kQuestInfoBase = 0x80d74694;
constexpr std::uint32_t kQuestStateInit = 0x5f4f9b62;
constexpr std::uint32_t kPlayerAppear = 0x9e753eb4;
constexpr std::uint32_t kWarpFinishResponse = 0x217e2502;
constexpr std::uint32_t kQuestTrophyInfoRequest = 0x11367944;
constexpr std::uint32_t kQuestTrophyInfo = 0xfd8ad186;
constexpr float kPlayerRunSpeed = 300.0f;
// The player code of every character of this world.
constexpr int kPlayerCode = 123456789;
// Half a tile's side in map units, where tile (0, 0)'s centre lies.
constexpr float kFirstTileCentre = 31.1127f;
// The angle at which a character that appears turns its face to the screen.
constexpr int kFacingTheViewer = 180;

// The result has as many bytes as the input, and no padding is added here. Blowfish works on
// blocks of 8 bytes, so the text should fill whole blocks, as the 16 characters of kSessionToken
// fill two.
std::string encipher(const std::string& plain, const std::string& key)
{
    tavol::Blowfish blowfish(tavol::Blowfish::MODE_ECB);
    blowfish.initialize(reinterpret_cast<const unsigned char*>(key.data()), static_cast<unsigned>(key.size()),
                        {});
    std::vector<unsigned char> cipher(plain.size());
    blowfish.encrypt(reinterpret_cast<const unsigned char*>(plain.data()), cipher.data(),
                     static_cast<unsigned>(plain.size()));
    return std::string(cipher.begin(), cipher.end());
}

// Reads the real clock even when setServerTime has set another time, so the times sent with the
// tokens do not follow the set one.
int nowSeconds()
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// The procedure's id with only half of its arguments: a message the client cannot decode.
std::string damaged(const std::string& procedure)
{
    // The id stays whole, so the receiver still sees which procedure it is. A procedure of 16
    // bytes keeps 4 + 12 / 2 = 10 of them; one of 4 bytes has no arguments to lose and comes back
    // unchanged. The input must hold at least the id, or the unsigned subtraction wraps.
    constexpr std::size_t kIdSize = 4;
    return procedure.substr(0, kIdSize + (procedure.size() - kIdSize) / 2);
}

std::string queryOf(const HttpRecordedRequest& request)
{
    const std::size_t question = request.target.find('?');
    // "/a?owner=1" gives "owner=1"; a target without a question mark gives an empty query.
    return question == std::string::npos ? std::string() : request.target.substr(question + 1);
}

} // namespace

std::string LocalLoginWorld::characterDetail(const HttpRecordedRequest& request)
{
    const std::string query = queryOf(request);
    // Character uids are digits; anything else would reach the answer's JSON unescaped.
    const auto uid = [&query](const char* field) {
        const std::string value = formValue(query, field);
        // One bad character drops the whole value: "10a" becomes empty, not "10". An empty value
        // passes all_of and stays empty.
        return std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })
                   ? value
                   : std::string();
    };
    const std::string owner = uid("owner");
    const std::string target = uid("target");
    // The uids are written between quotes, so an empty one still leaves valid JSON.
    return R"({"header":{"target":")" + target + R"(","owner":")" + owner +
           R"("},"body":{"detail":{"cuid":")" + target +
           R"(","level":1,"job":1,"name":"Hunter","hunterrank":1,"rank":1,"profile":"",)" +
           R"("system_number":1,"playercode":)" + std::to_string(kPlayerCode) +
           R"(,"party":{"skill":"","leader_cuid":"0","uid":"0","size":0},"status":{"overall":100}},)" +
           R"("extra":{"clan_name":"","friend":null,"quest":[]}}})";
}

LocalLoginWorld::LocalLoginWorld()
{
    // Built anew for each request, so that what the setters change after construction, and the
    // ports, show in later host entries.
    m_web.answerWith("/hostentry",
                     [this](const HttpRecordedRequest&) { return HttpAnswer::json(hostEntryDocument()); });
    HttpAnswer hash;
    hash.body = kPatchHash;
    m_web.answer("/patch/filelist.hash", hash);
    m_web.answer("/api/service_state", HttpAnswer::json(R"({"service":"running"})"));
    // The publisher's account is not yet known to the world; the entrance goes on either way.
    m_web.answer("/auth/exists", HttpAnswer::json(R"({"exists":0})"));
    m_web.answerWith("/auth/register_account", [this](const HttpRecordedRequest& request) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The latest token replaces the one before it. answerAccountLogin uses it as the cipher
        // key, so a client must come through one of these two routes before its account login to
        // get a session token.
        m_deviceToken = formValue(request.body, "device_token");
        return HttpAnswer::json(std::string(R"({"success":1,"account_token":")") + kAccountToken + "\"}");
    });
    m_web.answerWith("/auth/get_session_token", [this](const HttpRecordedRequest& request) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deviceToken = formValue(request.body, "device_token");
        // Result 2 withholds the session token and asks for the terms. Agreeing to them clears the
        // flag, so the client's next request here gets result 1 and the token.
        return HttpAnswer::json(m_termsToAgree ? R"({"result":2})" : R"({"result":1,"session_token":"S1"})");
    });
    m_web.answerWith("/auth/agree_to_terms", [this](const HttpRecordedRequest&) {
        m_termsToAgree = false;
        return HttpAnswer::json(R"({"success":1})");
    });
    HttpAnswer revCode;
    revCode.body = kRevCode;
    m_web.answer("/revcode/g", revCode);
    m_web.answerWith("/community/char_detail", [](const HttpRecordedRequest& request) {
        return HttpAnswer::json(characterDetail(request));
    });
    m_game.setHandler(GameProcedureWriter::GMCL_CONTRACT_ID,
                      [this](ScriptedPeer& peer, const PeerUnit& unit) { answerGame(peer, unit); });
}

std::string LocalLoginWorld::serviceHostDocument() const
{
    return R"({"service":[{"name":"default","url":")" + hostEntryUrl() + R"("}]})";
}

void LocalLoginWorld::setVersionInformation(const std::string& json)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The text goes into the host entry as it stands, so it must be a complete JSON value.
    m_versionInformation = json;
}

void LocalLoginWorld::setWorldHostName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_worldHostName = name;
}

void LocalLoginWorld::addApiServer(const std::string& api, const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The item starts with a comma because it follows the built-in items of the "apiserver" array.
    // ${hport} stays as text in the document, which gives its value in "env". The path must start
    // with a slash, as it comes right behind the port.
    m_apiServers += R"(,{"api":")" + api + R"(","url":"http://127.0.0.1:${hport})" + path + R"("})";
}

std::string LocalLoginWorld::hostEntryUrl() const
{
    return m_web.url("/hostentry?v=${version}");
}

std::string LocalLoginWorld::hostEntryDocument() const
{
    // A port of 0 stands for the scripted game server's own; another value sends the client to a
    // server outside this world.
    const std::string gameServer =
        R"([{"ip":"127.0.0.1","port":)" +
        std::to_string(m_gameServerPort ? m_gameServerPort.load() : m_game.port()) + "}]";
    std::string versionInformation;
    std::string apiServers;
    std::string worldHostName;
    {
        // The lock lasts just for the copies, and the document is put together from them
        // afterwards.
        std::lock_guard<std::mutex> lock(m_mutex);
        versionInformation = m_versionInformation;
        apiServers = m_apiServers;
        worldHostName = m_worldHostName;
    }
    // Both worlds name the same game server. The API, patch and web view addresses are in the
    // "default" world alone, and so is the "env" value they refer to.
    return R"({"cusapi_state":"running",
        "version_information":)" +
           versionInformation + R"(,
        "world":[
        {"name":"default","title":"Local","create_time":"2016-07-19","caption":"on loopback",
         "worldnumber":[0],"gameserver":)" +
           gameServer + R"(,"authentication":true,"env":[{"hport":")" + std::to_string(m_web.port()) +
           R"("}],
         "apiserver":[{"api":"authentication","url":"http://127.0.0.1:${hport}/auth/"},
                      {"api":"service_state","url":"http://127.0.0.1:${hport}/api/service_state"},
                      {"api":"community","url":"http://127.0.0.1:${hport}/community/"},
                      {"api":"revcode2","url":"http://127.0.0.1:${hport}/revcode/"})" +
           apiServers + R"(],
         "patchserver":{"url":"http://127.0.0.1:${hport}/patch/"},
         "webview":[{"name":"terms","url":"http://127.0.0.1:${hport}/web/terms"},
                    {"name":"news","url":"http://127.0.0.1:${hport}/web/news"}]},
        {"name":")" +
           worldHostName + R"(","title":"World 1","worldnumber":[1],"gameserver":)" + gameServer + "}]}";
}

std::string LocalLoginWorld::deviceToken() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_deviceToken;
}

void LocalLoginWorld::answerGame(ScriptedPeer& peer, const PeerUnit& unit)
{
    GameProcedureReader reader(unit.payload);
    if (reader.procedureId() == kAccountLoginRequest) {
        // Muting drops the login's own answer alone; the features' answers at the end still get
        // the unit.
        if (!isMuted(LoginAnswer::AccountLogin)) {
            answerAccountLogin(peer);
        }
    } else if (reader.procedureId() == kCharacterLoginRequest) {
        // High word first, then low, each in a statement of its own, because the reader hands out
        // the arguments in the order they were sent.
        const int high = reader.i32();
        const int low = reader.i32();
        if (!isMuted(LoginAnswer::CharacterLogin)) {
            answerCharacterLogin(peer, high, low);
        }
    } else if (reader.procedureId() == kCharacterCreateRequest && !isMuted(LoginAnswer::CharacterCreation)) {
        // The client's slot is sent back in the list entry, so the new character stands where the
        // client put it.
        const int slot = reader.i32();
        // Later account logins list the character made.
        m_withoutCharacters = false;
        // Success, then the new character's list entry: slot, CUID, deletion time and friend counts.
        peer.sendGameProcedure(GameProcedureWriter(kCharacterCreateResponse)
                                   .i32(0)
                                   .i32(slot)
                                   .i32(0)
                                   .i32(kFirstCharacter)
                                   .i32(0)
                                   .i32(0)
                                   .i32(0)
                                   .bytes());
    } else if (reader.procedureId() == kQuestTrophyInfoRequest) {
        // The quest's uid, and no trophy collected in it yet.
        const int high = reader.i32();
        const int low = reader.i32();
        peer.sendGameProcedure(GameProcedureWriter(kQuestTrophyInfo).i32(high).i32(low).u32(0).bytes());
    } else if (reader.procedureId() == kWarpFinishResponse) {
        // The client has entered the area; what stands in it appears now.
        appearOnField(peer, m_characterHigh, m_characterLow);
        // Taking the id and clearing it in one step makes the quest start once. startQuest warps
        // again, and that warp brings another finish response, which would start the quest over
        // and over if the id were still set.
        if (const int questID = m_questOnArrivalID.exchange(0); questID != 0) {
            startQuest(peer, m_questOnArrivalLow, questID);
        }
    }
    // Answered outside the lock, so that a feature's answer may ask the world to warp.
    std::vector<GameAnswers*> answers;
    {
        // The copied pointers stay good after the lock is released: the list just grows, and
        // growing it moves the unique_ptrs, not the objects they own. Features added during this
        // answer are first asked at the next unit.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::unique_ptr<GameAnswers>& pAnswers : m_gameAnswers) {
            answers.push_back(pAnswers.get());
        }
    }
    for (GameAnswers* pAnswers : answers) {
        pAnswers->answer(peer, unit);
    }
}

void LocalLoginWorld::addGameAnswers(std::unique_ptr<GameAnswers> pAnswers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gameAnswers.push_back(std::move(pAnswers));
}

void LocalLoginWorld::answerAccountLogin(ScriptedPeer& peer)
{
    // Counts redirected and refused logins too, so the first login that gets a character list may
    // already see the second order.
    const int login = ++m_accountLogins;
    const int result = m_accountLoginResult;
    const std::string key = deviceToken();
    // The token is empty when no device token has been registered, as there is no key then, or
    // when the login is refused.
    const std::string token = key.empty() || result != 1 ? std::string() : encipher(kSessionToken, key);
    // The redirect takes the place of both the login response and the character list, whatever the
    // result code is.
    if (const int lockedPort = m_lockedServerPort; lockedPort != 0) {
        sendLockedServerInfo(peer, token, lockedPort);
        return;
    }
    // The token's size goes ahead of its raw bytes, since an enciphered token can hold bytes of
    // any value, zero included.
    peer.sendGameProcedure(GameProcedureWriter(kAccountLoginResponse)
                               .i32(result)
                               .text("")
                               .u32(static_cast<std::uint32_t>(token.size()))
                               .raw(token)
                               .i32(nowSeconds() + 3600)
                               .bytes());
    if (result != 1 || isMuted(LoginAnswer::CharacterList)) {
        return;
    }
    // Later logins list the characters the other way round, so a relogin must pick its own.
    const int first = login == 1 ? kFirstCharacter : kSecondCharacter;
    const int second = login == 1 ? kSecondCharacter : kFirstCharacter;
    GameProcedureWriter list(kCharacterList);
    // An account without characters still gets a list, with a count of 0; a muted list sends
    // nothing at all.
    if (m_withoutCharacters) {
        list.i32(0).i32(77).u32(0);
        peer.sendGameProcedure(list.bytes());
        return;
    }
    list.i32(0).i32(77).u32(2);
    // The first login lists 101 and then 202, later ones 202 and then 101. The slot belongs to the
    // character and not to its place in the list: 101 keeps slot 0 and 202 slot 1, so a client
    // that goes by position picks the wrong one after a relogin.
    for (int cuid : {first, second}) {
        list.i32(cuid == kFirstCharacter ? 0 : 1).i32(0).i32(cuid).i32(0).i32(0).i32(0);
    }
    peer.sendGameProcedure(list.bytes());
}

void LocalLoginWorld::sendLockedServerInfo(ScriptedPeer& peer, const std::string& token, int port)
{
    peer.sendGameProcedure(GameProcedureWriter(kLockedServerInfo)
                               .text("127.0.0.1")
                               .i32(port)
                               .i32(kReauthCodeHigh)
                               .i32(kReauthCodeLow)
                               .u32(static_cast<std::uint32_t>(token.size()))
                               .raw(token)
                               .i32(nowSeconds() + 3600)
                               .bytes());
}

void LocalLoginWorld::answerCharacterLogin(ScriptedPeer& peer, int high, int low)
{
    const std::string answer = GameProcedureWriter(kCharacterLoginResponse).i32(1).i32(high).i32(low).bytes();
    // Damage touches this one answer. The look, the clock, the ping and the warp still follow
    // whole.
    peer.sendGameProcedure(m_characterLoginAnswersDamaged ? damaged(answer) : answer);
    // The character's look comes before the first warp, so that the loading screen shows it running.
    if (const std::optional<CharacterLook> look = characterLook()) {
        peer.sendGameProcedure(characterShapeProcedure(high, low, *look));
    }
    // Read once, so that seconds and milliseconds come from the same value: 1500000001234 gives
    // 1500000001 and 234. Without a set time the real seconds go with a fixed 500 milliseconds.
    const std::int64_t serverTime = m_serverTime;
    const int seconds = serverTime != 0 ? static_cast<int>(serverTime / 1000) : nowSeconds();
    const int milliseconds = serverTime != 0 ? static_cast<int>(serverTime % 1000) : 500;
    peer.sendGameProcedure(
        GameProcedureWriter(kSyncTimer).i32(seconds).i32(milliseconds).i32(0).i32(0).i32(0).bytes());
    peer.sendGameProcedure(GameProcedureWriter(kPingRequest).i32(7).i32(9).bytes());
    // Stored ahead of the warp, because the client's finish response makes answerGame read them
    // for the appearance. They are stored with a muted first warp too, so that sendFirstWarp can
    // be called later.
    m_characterHigh = high;
    m_characterLow = low;
    if (!isMuted(LoginAnswer::FirstWarp)) {
        warpToField(peer, kWarpReasonNormal);
    }
}

void LocalLoginWorld::sendFirstWarp()
{
    // Does not look at the mute, so it works after muteFrom(FirstWarp). Without a field map it
    // sends nothing.
    warpToField(m_game, kWarpReasonNormal);
}

void LocalLoginWorld::appearOnField(ScriptedPeer& peer, int high, int low)
{
    // Withheld matches neither branch and sends nothing. The damaged form goes out without the
    // look and without asking whether a field is set.
    const AppearanceFault fault = m_appearanceFault;
    if (fault == AppearanceFault::Damaged) {
        peer.sendGameProcedure(damaged(appearanceProcedure(high, low)));
    } else if (fault == AppearanceFault::None) {
        sendAppearance(peer, high, low);
    }
}

void LocalLoginWorld::sendOwnAppearance()
{
    // Goes past m_appearanceFault, so the appearance can be sent while the fault still withholds
    // it elsewhere. The CUID is that of the last character login.
    sendAppearance(m_game, m_characterHigh, m_characterLow);
}

void LocalLoginWorld::sendAppearance(ScriptedPeer& peer, int high, int low)
{
    {
        // The block ends the lock before the sending. characterLook below takes the same mutex,
        // which is not recursive, so holding it any longer would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fieldMapFileID.empty()) {
            return;
        }
    }
    peer.sendGameProcedure(appearanceProcedure(high, low));
    if (const std::optional<CharacterLook> look = characterLook()) {
        peer.sendGameProcedure(characterShapeProcedure(high, low, *look));
    }
}

// The area UID's low word is the warp count at the time of the call, the same number the last warp
// carried: after two warps it is 2. The position is (31.1127, -31.1127).
std::string LocalLoginWorld::appearanceProcedure(int high, int low) const
{
    // Index, CUID, name, name colour, name prefix (category, text), prefix icon, run speed, model
    // volume, area UID, map position (the first tile's centre), angle, reason.
    return GameProcedureWriter(kPlayerAppear)
        .u32(0)
        .i32(high)
        .i32(low)
        .text("Hunter")
        .i32(0)
        .i32(0)
        .text("")
        .i32(0)
        .f32(kPlayerRunSpeed)
        .u32(1)
        .u32(1)
        .i32(0)
        .i32(m_warps)
        .f32(kFirstTileCentre)
        .f32(-kFirstTileCentre)
        .i32(kFacingTheViewer)
        .i32(kWarpReasonNormal)
        .bytes();
}

void LocalLoginWorld::setCharacterLook(const CharacterLook& look)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_characterLook = look;
}

std::optional<CharacterLook> LocalLoginWorld::characterLook() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_characterLook;
}

void LocalLoginWorld::setFieldWarp(int areaID, const std::string& mapFileID)
{
    // Area and map change under one lock, so that fieldArea cannot pair a new area with an old
    // map, although the area id is atomic by itself. An empty map id turns the field warps off.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fieldAreaID = areaID;
    m_fieldMapFileID = mapFileID;
}

void LocalLoginWorld::setFieldName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fieldName = name;
}

std::int64_t LocalLoginWorld::serverMilliseconds() const
{
    const std::int64_t set = m_serverTime;
    return set != 0 ? set
                    : static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    std::chrono::system_clock::now().time_since_epoch())
                                                    .count());
}

void LocalLoginWorld::startQuestOnArrival(int questUidLow, int questID)
{
    // The uid is stored before the id, because answerGame takes a nonzero id as the sign that a
    // quest waits. The other way round, it could start the new quest with an old uid.
    m_questOnArrivalLow = questUidLow;
    m_questOnArrivalID = questID;
}

void LocalLoginWorld::startQuest(ScriptedPeer& peer, int questUidLow, int questID)
{
    // The quest goes first, so the client has heard of it when the quest-start warp arrives.
    // Without a field map the quest is still sent, but no warp follows.
    sendQuestInItsInitState(peer, questUidLow, questID);
    warpToField(peer, kWarpReasonQuestStart);
}

void LocalLoginWorld::sendQuestInItsInitState(ScriptedPeer& peer, int questUidLow, int questID)
{
    // The uid, the quest, its three telops, no navigation marker and no target symbol.
    peer.sendGameProcedure(GameProcedureWriter(kQuestInfoBase)
                               .i32(0)
                               .i32(questUidLow)
                               .i32(questID)
                               .i32(0x01010001)
                               .i32(0x01010002)
                               .i32(0x01010003)
                               .u32(0)
                               .u32(0)
                               .bytes());
    // Names the quest by its uid alone, with the same words as the message before it, so it has to
    // come second.
    peer.sendGameProcedure(GameProcedureWriter(kQuestStateInit).i32(0).i32(questUidLow).i32(0).bytes());
}

void LocalLoginWorld::warpToField(ScriptedPeer& peer, int reason)
{
    const std::optional<FieldArea> area = fieldArea();
    if (!area) {
        return;
    }
    // Each warp gets a fresh number, starting with 1, which the area entry and the appearance
    // repeat. A call without a field returns earlier and uses up none.
    const int uid = ++m_warps;
    // The warp stays on this game server, so the client keeps its connection.
    sendWarp(peer, uid, peer.port(), reason, area->areaID);
    // Follows at once, without waiting for the client to respond to the warp.
    enterTheArea(peer, uid, *area);
}

void LocalLoginWorld::warpToZone(ScriptedPeer& zone)
{
    warpToZone(zone, "127.0.0.1");
}

void LocalLoginWorld::warpToZone(ScriptedPeer& zone, const std::string& host, const std::string& behind)
{
    const std::optional<FieldArea> area = fieldArea();
    if (!area) {
        return;
    }
    const int uid = ++m_warps;
    // Set before the warp goes out, since the client may reach the zone server right after reading
    // it. The handler keeps its own copy of the number and the area, so later warps or setters do
    // not change them. It also holds this world's address, so the world must outlive the zone
    // server's use of it.
    zone.setHandler(GameProcedureWriter::GMCL_CONTRACT_ID,
                    [this, uid, area = *area](ScriptedPeer& peer, const PeerUnit& unit) {
                        if (GameProcedureReader(unit.payload).procedureId() == kZoneInRequest) {
                            enterTheArea(peer, uid, area);
                        }
                    });
    // Sent by this game server but with the zone server's port, which is what makes the client
    // change its connection.
    sendWarp(m_game, uid, zone.port(), kWarpReasonNormal, area->areaID, host);
    if (!behind.empty()) {
        m_game.sendGameProcedure(behind);
    }
    // The character is the zone server's now.
    m_game.closeClient();
}

std::optional<LocalLoginWorld::FieldArea> LocalLoginWorld::fieldArea() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fieldMapFileID.empty()) {
        return std::nullopt;
    }
    // Returns copies, so callers can send without holding the lock.
    return FieldArea{m_fieldAreaID, m_fieldMapFileID, m_fieldName};
}

void LocalLoginWorld::sendWarp(ScriptedPeer& peer, int uid, int port, int reason, int areaID,
                               const std::string& host)
{
    GameProcedureWriter warp(kWarp);
    warp.i32(0).i32(uid).text(host).i32(port);
    // Writes two area entries of the same form, the first for area 0 and the second for the
    // target. With area 5 they read 1, 0, 1, 0, 0, 0, 0, 0 and 1, 0, 1, 5, 0, 5, 0, 0.
    for (int area : {0, areaID}) {
        warp.i32(1).i32(0).i32(1).i32(area).i32(0).i32(area).i32(0).i32(0);
    }
    const std::string request = warp.i32(reason).text("").bytes();
    const WarpFault fault = m_warpFault;
    peer.sendGameProcedure(fault == WarpFault::DamagedWarp ? damaged(request) : request);
    // Asked for after the warp has been sent, so that the next frame is the one to repeat its
    // number; asked for earlier, it would hit the warp itself.
    if (fault == WarpFault::RepeatedFrame) {
        peer.repeatNextPacketNumber();
    }
}

void LocalLoginWorld::enterTheArea(ScriptedPeer& peer, int uid, const FieldArea& area)
{
    // Read here and not at the warp, so for a zone server the fault in force at the zone-in
    // counts. A damaged warp or a repeated frame still sends both steps.
    const WarpFault fault = m_warpFault;
    if (fault == WarpFault::StepsHeld) {
        return;
    }
    if (fault != WarpFault::WithoutAreaEnter) {
        peer.sendGameProcedure(areaEnterProcedure(uid, area.areaID, area.name, area.mapFileID));
    }
    if (fault != WarpFault::WithoutFinish) {
        peer.sendGameProcedure(GameProcedureWriter(kWarpFinish).bytes());
    }
}

void LocalLoginWorld::sendAreaEntry()
{
    if (const std::optional<FieldArea> area = fieldArea()) {
        // Takes the current warp count, so the entry belongs to the last warp, and goes out
        // whatever the warp fault says. The area is the one set now, which differs from the warp's
        // if setFieldWarp was called in between.
        m_game.sendGameProcedure(areaEnterProcedure(m_warps, area->areaID, area->name, area->mapFileID));
    }
}

void LocalLoginWorld::sendWarpFinish()
{
    // The finish has no arguments, so it names no warp; the client can tie it to one by the order
    // of arrival alone.
    m_game.sendGameProcedure(GameProcedureWriter(kWarpFinish).bytes());
}

std::string LocalLoginWorld::areaEnterProcedure(int uid, int areaID, const std::string& name,
                                                const std::string& mapFileID)
{
    // The number must be the one sent in the warp, here as there behind a high word of 0.
    return GameProcedureWriter(kAreaEnter)
        .i32(0)
        .i32(uid)
        .i32(1)
        .i32(1)
        .i32(areaID)
        .i32(0)
        .i32(0)
        .text(name)
        .text("area")
        .text(mapFileID)
        .text("")
        .text("")
        .text("")
        .u32(0)
        .f32(1.0f)
        .f32(1.0f)
        .f32(1.0f)
        .i32(0)
        .i32(0)
        .i32(0)
        .text("")
        .bytes();
}

} // namespace testkit
