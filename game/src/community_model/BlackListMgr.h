#pragma once

#include "community_model/BlackInfo.h"
#include "network/rpc/AwaitedAnswer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GmClProto {
class t_Black;
class t_BlackList;
class t_CUID;
} // namespace GmClProto

namespace jqv {

// The player's black list as the game server last sent it: whom chat hides, whom the friend code
// refuses; it sends the add and remove requests and shows the server's result codes as notices.
class BlackListMgr {
public:
    // The most entries the server's list carries; also the number the limit notice shows.
    static constexpr int kListMax = 100;

    static BlackListMgr* getInstance();

    BlackListMgr(const BlackListMgr&) = delete;
    BlackListMgr& operator=(const BlackListMgr&) = delete;
    virtual ~BlackListMgr();

    void initialize();
    void terminate();

    void recvGmClBlackListHave(const GmClProto::t_BlackList& list);
    void recvGmClBlackListAppend(int code, const GmClProto::t_Black& black);
    void recvGmClBlackListDelete(int code, const GmClProto::t_CUID& cuid);

    bool isExist(const std::uint64_t& cuid) const;
    // The entry, or a shared empty one (id 0, empty name).
    const BlackInfo& find(const std::uint64_t& cuid) const;
    const std::vector<BlackInfo>& getBlakInfoList() const { return m_list; }

    // Sent when a game-server contract exists; limits and duplicates are the server's answer.
    void sendGmClBlackListAppend(const std::uint64_t& cuid, const std::string& name);
    // Sent only for a listed id with no removal of it out: a second tap waits for the first answer
    // (or for the answer deadline).
    void sendGmClBlackListDelete(const std::uint64_t& cuid);
    bool isDeleting(const std::uint64_t& cuid) const { return m_deleting.count(cuid) != 0; }

private:
    BlackListMgr() = default;

    void finishDelete(std::uint64_t cuid);

    std::vector<BlackInfo> m_list;
    // The removals out, each with its answer's wait.
    std::map<std::uint64_t, std::unique_ptr<rpc::AwaitedAnswer>> m_deleting;
};

} // namespace jqv
