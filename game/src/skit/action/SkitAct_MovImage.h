#pragma once

#include "skit/ISkitAction.h"
#include "skit/node/SkitNode.h"

#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

#include <memory>
#include <string>

namespace jqv {

// MOV_IMAGE: moves a picture to a point over a time; the script goes on while it moves.
class SkitAct_MovImage : public ISkitAction {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_MovImage>(pPlayer, arguments);
    }
    ~SkitAct_MovImage() override;

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;
    void reset() override;

private:
    void release();

    engine::RefPtr<SkitNode> m_pNode;
    int m_imageId = -1;
    int m_x = 0;
    int m_y = 0;
    int m_duration = 0;
    boost::signals2::connection m_exitConnection;
};

} // namespace jqv
