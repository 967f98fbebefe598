#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"

#include "engine/scene/Node.h"

#include <boost/signals2/connection.hpp>

#include <functional>
#include <memory>
#include <string>

namespace jqv {

class Resource;

// A picture or effect of a skit. It tells its listeners when it leaves the scene, so a fade or a
// move that waits on a node taken away early still ends.
class SkitNode : public engine::Node {
public:
    using ExitDelegate = event::Delegate<void()>;

    virtual bool initialize(const std::string& fileName);
    virtual void reset() = 0;
    virtual bool isLoading() const = 0;
    virtual void onLoadCallBack(const std::shared_ptr<Resource>& pResource);

    // An empty function connects nothing and gives an empty connection.
    boost::signals2::connection addExitCallback(const std::function<void()>& callback);
    void removeExitCallback(boost::signals2::connection& connection);
    void clearExitCallback();

    void onExit() override;
    // Kept for callers of the engine's single exit callback; the exit event is the way to listen.
    void setOnExitCallback(std::function<void()> callback);

    // "skitevent/image/" and the script's file name; false when the name leaves the resource tree.
    static bool imagePath(const std::string& fileName, std::string& path);

protected:
    SkitNode() = default;
    ~SkitNode() override = default;

private:
    ExitDelegate m_exitDelegate;
    event::Event<ExitDelegate> m_exitEvent{m_exitDelegate};
    std::function<void()> m_onExitCallback;
};

} // namespace jqv
