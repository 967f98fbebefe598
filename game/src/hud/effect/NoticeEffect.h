#pragma once

#include "base/utility/MultiID.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv {

class FlashPlayer;
class Resource;

// Plays one telop animation into a node of the back HUD: once, with its sound, staying on its last
// frame until the next telop replaces it or it is removed, and reports once that it has played.
class NoticeEffect : public engine::Ref {
public:
    struct NoticeEffectInfo {
        // Empty: nothing to play.
        std::string name;
        MultiID sound;
        std::function<void()> callback;

        void clear();
    };

    static NoticeEffect* create(engine::Node* pParent);
    ~NoticeEffect() override;

    bool init() { return true; }
    void addTelop(const NoticeEffectInfo& info);
    bool loadResource();
    void callbackResouce(const std::shared_ptr<Resource>& pResource);
    void onRepeateCallBack(engine::Ref* pSender);
    void remove();

    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }
    const NoticeEffectInfo& getInfo() const { return m_info; }

    static std::string animationPath(const std::string& name);

private:
    explicit NoticeEffect(engine::Node* pParent);

    void removePlayer();
    // Runs the callback of a named telop once and forgets the telop.
    void finishTelop();

    engine::RefPtr<engine::Node> m_pParent;
    engine::RefPtr<FlashPlayer> m_pPlayer;
    NoticeEffectInfo m_info;
    // Tells a late answer for a replaced telop from the answer for the current one.
    unsigned m_loadSerial = 0;
};

} // namespace jqv
