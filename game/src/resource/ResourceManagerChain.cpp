#include "resource/ResourceManagerChain.h"

#include "system/debug/AssertLog.h"

#include <vector>

namespace jqv {

class ResourceManager::Chain::Impl {
public:
    struct Param {
        std::string path;
        std::shared_ptr<Resource> resource;
        Callback callback;
        bool done = false;
    };

    bool addParam(const std::string& path);
    void onLoadComplete(const std::shared_ptr<Resource>& resource, const std::string& path);
    void callFinish();
    bool allDone() const;

    std::vector<Param> params;
    FinishCallback finishCallback;
};

bool ResourceManager::Chain::Impl::addParam(const std::string& path)
{
    Param param;
    param.path = path;
    for (const Param& earlier : params) {
        if (earlier.path == path) {
            param.resource = earlier.resource;
            param.done = earlier.done;
            params.push_back(std::move(param));
            return false;
        }
    }
    params.push_back(std::move(param));
    return true;
}

void ResourceManager::Chain::Impl::onLoadComplete(const std::shared_ptr<Resource>& resource,
                                                  const std::string& path)
{
    std::size_t first = 0;
    bool earlierDone = true;
    while (first < params.size() && params[first].path != path) {
        earlierDone = earlierDone && params[first].done;
        ++first;
    }
    if (first == params.size()) {
        return;
    }
    for (std::size_t i = first; i < params.size(); ++i) {
        if (params[i].path == path) {
            params[i].done = true;
            params[i].resource = resource;
        }
    }
    if (!earlierDone) {
        return;
    }
    // A callback may add to the chain, so the walk goes by index.
    for (std::size_t i = first; i < params.size(); ++i) {
        if (!params[i].done) {
            return;
        }
        if (params[i].callback) {
            Callback callback = std::move(params[i].callback);
            params[i].callback = nullptr;
            callback(params[i].resource);
        }
    }
    callFinish();
}

void ResourceManager::Chain::Impl::callFinish()
{
    if (!finishCallback) {
        return;
    }
    ResourceMap resources;
    for (const Param& param : params) {
        if (param.resource) {
            resources.emplace(param.path, param.resource);
        }
    }
    const FinishCallback finish = finishCallback;
    finish(resources);
}

bool ResourceManager::Chain::Impl::allDone() const
{
    for (const Param& param : params) {
        if (!param.done) {
            return false;
        }
    }
    return true;
}

ResourceManager::Chain::Chain() : m_pImpl(std::make_unique<Impl>())
{
}

ResourceManager::Chain::~Chain() = default;

bool ResourceManager::Chain::addParam(const std::string& path)
{
    return m_pImpl->addParam(path);
}

ResourceManager::Callback ResourceManager::Chain::arrivalCallback(const std::string& path)
{
    std::shared_ptr<Chain> self = shared_from_this();
    return [self, path](const std::shared_ptr<Resource>& resource) {
        self->m_pImpl->onLoadComplete(resource, path);
    };
}

void ResourceManager::Chain::failLastParam()
{
    m_pImpl->params.back().done = true;
}

std::shared_ptr<ResourceManager::Chain> ResourceManager::Chain::callback(Callback fn)
{
    std::shared_ptr<Chain> self = shared_from_this();
    if (m_pImpl->params.empty()) {
        debug::logAssertFailure("call load() before this function call.");
        return self;
    }
    Impl::Param& last = m_pImpl->params.back();
    if (last.callback) {
        debug::logAssertFailure("callback is already added.");
    } else {
        last.callback = std::move(fn);
    }
    if (last.done) {
        m_pImpl->onLoadComplete(last.resource, last.path);
    }
    return self;
}

void ResourceManager::Chain::finish(FinishCallback fn)
{
    if (m_pImpl->finishCallback) {
        debug::logAssertFailure("finish() cannot call more than once.");
    }
    m_pImpl->finishCallback = std::move(fn);
    if (m_pImpl->finishCallback && m_pImpl->allDone()) {
        m_pImpl->callFinish();
    }
}

} // namespace jqv
