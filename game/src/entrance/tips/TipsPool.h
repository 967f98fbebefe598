#pragma once

#include "entrance/tips/TipsListBase.h"
#include "entrance/tips/TipsType.h"

#include <map>
#include <memory>
#include <string>

namespace GmClProto {
class t_WarpTipsMessageArray;
} // namespace GmClProto

namespace jqv {

// The tips the loading screen shows, by kind, as the server last sent them.
class TipsPool {
public:
    // Replaces any pool with a new one whose general list is empty.
    static void initialize();
    static void terminate();
    static TipsPool* getInstance() { return s_pInstance.get(); }

    // Asks the list of the kind, then the general list when that one has no answer.
    bool popMessage(TipsType type, e_WarpTipsDispTiming timing, std::string& out);
    void receiveTipsList(const GmClProto::t_WarpTipsMessageArray& tips);

    // Null for a kind without a list.
    std::shared_ptr<TipsListBase> getList(TipsType type) const;

private:
    static std::unique_ptr<TipsPool> s_pInstance;

    std::map<TipsType, std::shared_ptr<TipsListBase>> m_lists;
};

} // namespace jqv
