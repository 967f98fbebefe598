/*
 * Declares the still picture command, which adds a sprite node and its exit connection to the
 * shared picture arguments.
 */
#pragma once

#include "skit/action/SkitAct_PopImage.h"
#include "skit/node/SkitSprite.h"

#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

namespace jqv {

// POP_IMAGE with a png or dds file: a still picture that fades in.
class SkitAct_PopSprite : public SkitAct_PopImage {
public:
    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_PopSprite>(pPlayer, arguments);
    }
    ~SkitAct_PopSprite() override;

    bool execute(SkitEventPlayer* pPlayer) override;
    void reset() override;
    bool loadImage(const std::string& fileName) override;

    SkitSprite* getNode() const { return m_pNode.get(); }

private:
    // Keeps the sprite alive while it is outside the images group, before execute and after a
    // removal.
    engine::RefPtr<SkitSprite> m_pNode;
    // The callback captures this action, so the destructor must disconnect it.
    boost::signals2::connection m_exitConnection;
};

} // namespace jqv
