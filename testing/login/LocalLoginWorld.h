#pragma once

#include "testing/http/HttpServer.h"
#include "testing/login/CharacterLook.h"
#include "testing/login/world/GameAnswers.h"
#include "testing/peer/ScriptedPeer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testkit {

// The servers a login needs, on 127.0.0.1: the web server with the service host's host entry, the
// patch list hash, the service state and the authentication, revcode and community routes, and a game
// server that answers the account login with a secure session token enciphered with the device
// token the client registered, sends the character list, answers a character creation with the first
// character, answers the character login and then synchronises the clock and pings, answers the
// trophy information of a quest with no trophy, and the community's record of a character. The game
// features added to it (`addGameAnswers`) answer the rest.
class LocalLoginWorld {
public:
    static constexpr const char* kPatchHash = "HASH-1\nfiles";
    static constexpr const char* kSessionToken = "SESSION-TOKEN-02";
    // The account token every registration gives.
    static constexpr const char* kAccountToken = "A1";
    // The hand-over code the revcode service generates for an account.
    static constexpr const char* kRevCode = "CODE123";
    static constexpr int kFirstCharacter = 101;
    static constexpr int kSecondCharacter = 202;
    // The reauthentication code of the locked server's redirect.
    static constexpr int kReauthCodeHigh = 3;
    static constexpr int kReauthCodeLow = -4;

    // The game server's answers to a login, in their order: a character creation comes only for an
    // account without characters, the first warp only with a field warp set.
    enum class LoginAnswer { AccountLogin, CharacterList, CharacterCreation, CharacterLogin, FirstWarp };

    // How the game server breaks each later warp into the field: the warp that cannot be decoded, the
    // area's entry or the finish left out, the entry sent in a frame whose packet number repeats the
    // warp's, which ends the connection right behind the warp, or both steps held until the test sends
    // them.
    enum class WarpFault { None, DamagedWarp, WithoutAreaEnter, WithoutFinish, RepeatedFrame, StepsHeld };
    // How it breaks the own character's appearance after each later warp finish: left out or sent in a
    // form that cannot be decoded.
    enum class AppearanceFault { None, Withheld, Damaged };

    LocalLoginWorld();

    // The community's answer of the character asked for, as the owner sees it: the hunter that logged
    // in, at level 1, with no party, clan, friend or quest.
    static std::string characterDetail(const HttpRecordedRequest& request);

    // The service host file's document naming this world's host entry.
    std::string serviceHostDocument() const;
    std::string hostEntryDocument() const;
    std::string hostEntryUrl() const;

    HttpServer& web() { return m_web; }
    ScriptedPeer& game() { return m_game; }
    const ScriptedPeer& game() const { return m_game; }
    std::string deviceToken() const;
    int accountLogins() const { return m_accountLogins; }
    // Later host entries name this game server port instead of the scripted one.
    void setGameServerPort(int port) { m_gameServerPort = port; }
    // The "version_information" object of later host entries.
    void setVersionInformation(const std::string& json);
    // The name later host entries give the world's host, whose world number is 1; "w1" unless set.
    void setWorldHostName(const std::string& name);
    // The result code of every later account login reply; only success (1) lists the characters.
    void setAccountLoginResult(int code) { m_accountLoginResult = code; }
    // After every later character login the game server warps the character into the area, on the
    // map of that text form, as a server puts a character that logs in on the field.
    void setFieldWarp(int areaID, const std::string& mapFileID);
    // The field's name that later warps into the area give; "field" unless set.
    void setFieldName(const std::string& name);
    // From that answer of every later login on, the game server answers nothing more of it, as a server
    // that takes the connection and then stays mute; it still answers the pings.
    void muteFrom(LoginAnswer answer) { m_firstMutedAnswer = static_cast<int>(answer); }
    void answerEveryLogin() { m_firstMutedAnswer = kNoneMuted; }
    // Every later account login is answered with the redirect to a locked server at that port of
    // 127.0.0.1, with a new secure session token.
    void redirectToLockedServer(int port) { m_lockedServerPort = port; }
    // Later account logins list no character, as for an account that has not made one yet.
    void setWithoutCharacters(bool without) { m_withoutCharacters = without; }
    // The look the character is given at its login and when it appears on the field; without one it
    // has none.
    void setCharacterLook(const CharacterLook& look);
    // Until the terms are agreed to, the session token is withheld and the terms are asked for, as
    // the server does after it has changed them.
    void askForTermsUntilAgreed() { m_termsToAgree = true; }
    // Later host entries also name the API at that path of the web server ("/chat/").
    void addApiServer(const std::string& api, const std::string& path);
    // Later character logins synchronise the client's clock to this time instead of the real one.
    void setServerTime(std::int64_t unixMilliseconds) { m_serverTime = unixMilliseconds; }
    // The time a character login synchronises the client's clock to, in Unix milliseconds: the one set,
    // else the real one. Any thread.
    std::int64_t serverMilliseconds() const;
    // At the next warp finish answer the game server starts quest `questID` (the uid's low word
    // `questUidLow`) in its Init state right behind the character's appearance, and warps the character
    // into the field area for it with the quest-start reason, as it does for a quest accepted before.
    void startQuestOnArrival(int questUidLow, int questID);
    // Starts quest `questID` (the uid's low word `questUidLow`) now: sends it in its Init state and warps
    // the character into the field area for it with the quest-start reason, as the server does for a
    // quest it has just accepted.
    void startQuest(ScriptedPeer& peer, int questUidLow, int questID);
    // Sends what the game server sends for a quest it starts: quest `questID` (the uid's low word
    // `questUidLow`) with its three telops and no marker or target, then its Init state.
    static void sendQuestInItsInitState(ScriptedPeer& peer, int questUidLow, int questID);
    // Warps the character into the field area with the warp reason `reason`, on this game server: the
    // warp, the area's entry and the warp's finish.
    void warpToField(ScriptedPeer& peer, int reason);
    // Warps the character into the field area at the zone server `zone`: the warp from this game
    // server, which hangs up right behind it, and at the zone-in the area's entry and the warp's
    // finish from the zone server. The warp faults apply as to a warp on this server.
    void warpToZone(ScriptedPeer& zone);
    // The same, with the warp naming the zone server by `host`, a name that leads to 127.0.0.1, and the
    // game procedure `behind`, when there is one, sent right behind the warp, before the hang-up.
    void warpToZone(ScriptedPeer& zone, const std::string& host, const std::string& behind = std::string());
    // The warp that follows a character login, sent now, as a slow server sends it after a mute one.
    void sendFirstWarp();
    // The last warp's area entry and its finish on this game server, each sent now, as a slow server
    // sends the steps it held.
    void sendAreaEntry();
    void sendWarpFinish();
    void breakWarps(WarpFault fault) { m_warpFault = fault; }
    // Later character logins are answered in a form that cannot be decoded, and the warp still follows.
    void damageCharacterLoginAnswers(bool damaged) { m_characterLoginAnswersDamaged = damaged; }
    void breakAppearances(AppearanceFault fault) { m_appearanceFault = fault; }
    // The area's entry a game server sends for warp `uid` (its low word) into area `areaID` of the
    // field `name`, drawn from the map file `mapFileID`.
    static std::string areaEnterProcedure(int uid, int areaID, const std::string& name,
                                          const std::string& mapFileID);
    // The own character's appearance on the field, sent now, as a slow server sends it after one
    // withheld.
    void sendOwnAppearance();
    // Later procedures of the client also go to the feature's answers, after the login's own and in
    // the order the features were added.
    void addGameAnswers(std::unique_ptr<GameAnswers> pAnswers);
    // The low word of the area uid the character was last warped into.
    int areaUidLow() const { return m_warps; }

private:
    struct FieldArea {
        int areaID;
        std::string mapFileID;
        std::string name;
    };

    void answerGame(ScriptedPeer& peer, const PeerUnit& unit);
    void answerAccountLogin(ScriptedPeer& peer);
    void sendLockedServerInfo(ScriptedPeer& peer, const std::string& token, int port);
    bool isMuted(LoginAnswer answer) const { return m_firstMutedAnswer <= static_cast<int>(answer); }
    void answerCharacterLogin(ScriptedPeer& peer, int high, int low);
    // Puts the character that logged in on the field's first tile, as the server does once the client
    // has finished its warp.
    void appearOnField(ScriptedPeer& peer, int high, int low);
    void sendAppearance(ScriptedPeer& peer, int high, int low);
    std::string appearanceProcedure(int high, int low) const;
    std::optional<CharacterLook> characterLook() const;
    // The area of the field warps; none until one is set.
    std::optional<FieldArea> fieldArea() const;
    void sendWarp(ScriptedPeer& peer, int uid, int port, int reason, int areaID,
                  const std::string& host = "127.0.0.1");
    // The area's entry and the warp's finish, as the warp faults leave them.
    void enterTheArea(ScriptedPeer& peer, int uid, const FieldArea& area);

    // Guards m_deviceToken, m_versionInformation, m_apiServers, m_worldHostName, m_fieldMapFileID,
    // m_fieldName, m_characterLook and m_gameAnswers.
    mutable std::mutex m_mutex;
    std::string m_deviceToken;
    std::string m_versionInformation = R"({"server":"100","update":false,"allow_connect_gmsv":true})";
    // The host entry's further "apiserver" items.
    std::string m_apiServers;
    std::string m_worldHostName = "w1";
    // Zero for the real time.
    std::atomic<std::int64_t> m_serverTime{0};
    std::atomic<int> m_accountLogins{0};
    std::atomic<int> m_gameServerPort{0};
    // The character of the last character login.
    std::atomic<int> m_characterHigh{0};
    std::atomic<int> m_characterLow{0};
    std::atomic<int> m_accountLoginResult{1};
    // Past the last answer: every answer is given.
    static constexpr int kNoneMuted = static_cast<int>(LoginAnswer::FirstWarp) + 1;
    std::atomic<int> m_firstMutedAnswer{kNoneMuted};
    // 0 for no redirect.
    std::atomic<int> m_lockedServerPort{0};
    std::atomic<int> m_fieldAreaID{0};
    std::string m_fieldMapFileID;
    std::string m_fieldName = "field";
    std::optional<CharacterLook> m_characterLook;
    std::atomic<int> m_warps{0};
    std::atomic<bool> m_withoutCharacters{false};
    std::atomic<bool> m_termsToAgree{false};
    std::atomic<WarpFault> m_warpFault{WarpFault::None};
    std::atomic<bool> m_characterLoginAnswersDamaged{false};
    std::atomic<AppearanceFault> m_appearanceFault{AppearanceFault::None};
    // The quest started at the next arrival: its uid's low word and its id, 0 for none.
    std::atomic<int> m_questOnArrivalLow{0};
    std::atomic<int> m_questOnArrivalID{0};
    std::vector<std::unique_ptr<GameAnswers>> m_gameAnswers;
    // Last, so that they go first: their threads answer from the state above until they have stopped.
    HttpServer m_web;
    ScriptedPeer m_game;
};

} // namespace testkit
