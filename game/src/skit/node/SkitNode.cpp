/*
 * Tells listeners when a skit node leaves the scene and builds the path that pictures and effects
 * are loaded from. On exit the engine's node goes first, then the single callback, then the
 * listeners of the exit event. The base initialize succeeds and the base load callback does
 * nothing, so a subclass that loads something overrides both.
 */
#include "skit/node/SkitNode.h"

#include "base/logging/Log.h"
#include "network/port/ServerCommandPort.h"

#include <utility>

namespace jqv {

bool SkitNode::initialize(const std::string& /*fileName*/)
{
    return true;
}

void SkitNode::onLoadCallBack(const std::shared_ptr<Resource>& /*pResource*/)
{
}

boost::signals2::connection SkitNode::addExitCallback(const std::function<void()>& callback)
{
    if (!callback) {
        return {};
    }
    return m_exitEvent.connect(callback);
}

void SkitNode::removeExitCallback(boost::signals2::connection& connection)
{
    connection.disconnect();
}

void SkitNode::clearExitCallback()
{
    // Drops the listeners of the event alone; a function given to setOnExitCallback stays.
    m_exitDelegate.getSignal().disconnect_all_slots();
}

void SkitNode::onExit()
{
    engine::Node::onExit();
    if (m_onExitCallback) {
        m_onExitCallback();
    }
    m_exitDelegate();
}

void SkitNode::setOnExitCallback(std::function<void()> callback)
{
    log::push(log::Skit, log::Warning, "shouldn't use this func. please use SkitNode::addExitCallback func");
    m_onExitCallback = std::move(callback);
}

bool SkitNode::imagePath(const std::string& fileName, std::string& path)
{
    // Scripts come with downloaded patches: a name must stay a relative path inside the resources.
    if (!isResourceScriptName(fileName)) {
        log::push(log::Skit, log::Error, "[SkitNode] refused the picture name \"%s\"", fileName.c_str());
        return false;
    }
    // The name "a.png" gives "skitevent/image/a.png".
    path = "skitevent/image/" + fileName;
    return true;
}

} // namespace jqv
