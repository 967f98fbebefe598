#pragma once

#include "skit/action/SkitAct_PopImage.h"
#include "skit/node/SkitEffect.h"

#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

namespace jqv {

// POP_IMAGE with a qxan file: a flash effect played once, which stays on its last frame.
class SkitAct_PopEffect : public SkitAct_PopImage {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_PopEffect>(pPlayer, arguments);
    }
    ~SkitAct_PopEffect() override;

    bool execute(SkitEventPlayer* pPlayer) override;
    void reset() override;
    bool loadImage(const std::string& fileName) override;

    SkitEffect* getNode() const { return m_pNode.get(); }

protected:
    // The looping variant sets no repeat callback.
    virtual void setRepeat();

private:
    engine::RefPtr<SkitEffect> m_pNode;
    boost::signals2::connection m_exitConnection;
};

} // namespace jqv
