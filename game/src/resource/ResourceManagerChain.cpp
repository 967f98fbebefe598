/*
 * Collects several loads and delivers their callbacks in the order they were added, whatever order
 * the files arrive in. Each load becomes a Param; arrivalCallback leads its answer to
 * onLoadComplete, which marks it done and runs the callbacks that are no longer held back by an
 * earlier load. Once no load is pending, the finish callback receives the resources by path.
 */
#include "resource/ResourceManagerChain.h"

#include "base/debug/AssertLog.h"

#include <vector>

namespace jqv {

class ResourceManager::Chain::Impl {
public:
    struct Param {
        std::string path;
        std::shared_ptr<Resource> pResource;
        Callback callback;
        // Kept apart from pResource because a failed load is done with a null resource.
        bool done = false;
    };

    bool addParam(const std::string& path);
    void onLoadComplete(const std::shared_ptr<Resource>& pResource, const std::string& path);
    void callFinish();
    bool allDone() const;

    std::vector<Param> params;
    FinishCallback finishCallback;
};

// Returns false for a path already in the chain. The new entry copies the earlier one's state and
// shares its arrival, so one answer settles both.
bool ResourceManager::Chain::Impl::addParam(const std::string& path)
{
    Param param;
    param.path = path;
    for (const Param& earlier : params) {
        if (earlier.path == path) {
            param.pResource = earlier.pResource;
            param.done = earlier.done;
            params.push_back(std::move(param));
            return false;
        }
    }
    params.push_back(std::move(param));
    return true;
}

// For loads A, B, C where B arrives first, B is only marked done. A's arrival then runs the
// callbacks of A and B and stops at C; C's arrival runs its own and reaches callFinish.
void ResourceManager::Chain::Impl::onLoadComplete(const std::shared_ptr<Resource>& pResource,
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
            params[i].pResource = pResource;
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
            // Moved out before the call so that it runs once, and so that a callback adding to the
            // chain cannot destroy itself when the vector reallocates.
            Callback callback = std::move(params[i].callback);
            params[i].callback = nullptr;
            callback(params[i].pResource);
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
        // A failed load is left out of the map, so the finish callback must expect missing paths.
        if (param.pResource) {
            resources.emplace(param.path, param.pResource);
        }
    }
    // Calling a copy keeps the function alive if it sets another finish callback while running.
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
    // The captured pointer keeps the chain alive until the answer comes, even if the caller has
    // let go of it.
    std::shared_ptr<Chain> pSelf = shared_from_this();
    return [pSelf, path](const std::shared_ptr<Resource>& pResource) {
        pSelf->m_pImpl->onLoadComplete(pResource, path);
    };
}

// Needs an entry from addParam, since back() on an empty vector is undefined. It runs no callback
// itself; a following callback() or finish() takes the entry up.
void ResourceManager::Chain::failLastParam()
{
    m_pImpl->params.back().done = true;
}

std::shared_ptr<ResourceManager::Chain> ResourceManager::Chain::callback(Callback fn)
{
    std::shared_ptr<Chain> pSelf = shared_from_this();
    if (m_pImpl->params.empty()) {
        debug::logAssertFailure("call load() before this function call.");
        return pSelf;
    }
    Impl::Param& last = m_pImpl->params.back();
    if (last.callback) {
        debug::logAssertFailure("callback is already added.");
    } else {
        last.callback = std::move(fn);
    }
    // An entry that is already done gets no further arrival, so its arrival is replayed here;
    // callbacks that have run are empty and are skipped.
    if (last.done) {
        m_pImpl->onLoadComplete(last.pResource, last.path);
    }
    return pSelf;
}

void ResourceManager::Chain::finish(FinishCallback fn)
{
    if (m_pImpl->finishCallback) {
        debug::logAssertFailure("finish() cannot call more than once.");
    }
    m_pImpl->finishCallback = std::move(fn);
    // Covers loads that were all done before finish was called, when callFinish had no function to
    // run.
    if (m_pImpl->finishCallback && m_pImpl->allDone()) {
        m_pImpl->callFinish();
    }
}

} // namespace jqv
