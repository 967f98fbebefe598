#pragma once

#include "resource/ResourceManager.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace jqv {

// Loads several resources and hands them over in the order they were added: each resource's
// callback once it and every earlier one have arrived, then the final callback with all of them
// by path. Built by chained calls; the outstanding loads keep the chain alive.
class ResourceManager::Chain : public std::enable_shared_from_this<ResourceManager::Chain> {
public:
    class Impl;

    using ResourceMap = std::unordered_map<std::string, std::shared_ptr<Resource>>;
    using FinishCallback = std::function<void(const ResourceMap&)>;

    Chain();
    ~Chain();
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    template <class T> std::shared_ptr<Chain> load(const std::string& path);
    template <class T, class Arg> std::shared_ptr<Chain> load(const std::string& path, Arg arg);
    // Sets the callback of the resource added last.
    std::shared_ptr<Chain> callback(Callback fn);
    void finish(FinishCallback fn);

private:
    // False when an earlier resource has the same path: the new one shares its load.
    bool addParam(const std::string& path);
    Callback arrivalCallback(const std::string& path);
    // The last resource's load could not start.
    void failLastParam();
    template <class Request> std::shared_ptr<Chain> start(const std::string& path, const Request& request);

    std::unique_ptr<Impl> m_pImpl;
};

template <class Request>
std::shared_ptr<ResourceManager::Chain> ResourceManager::Chain::start(const std::string& path,
                                                                      const Request& request)
{
    std::shared_ptr<Chain> pSelf = shared_from_this();
    if (addParam(path) && !request(arrivalCallback(path))) {
        failLastParam();
    }
    return pSelf;
}

template <class T>
std::shared_ptr<ResourceManager::Chain> ResourceManager::Chain::load(const std::string& path)
{
    return start(path,
                 [&path](Callback callback) { return ResourceManager::load<T>(path, std::move(callback)); });
}

template <class T, class Arg>
std::shared_ptr<ResourceManager::Chain> ResourceManager::Chain::load(const std::string& path, Arg arg)
{
    return start(path, [&path, &arg](Callback callback) {
        return ResourceManager::load<T, Arg>(path, std::forward<Arg>(arg), std::move(callback));
    });
}

template <class T> std::shared_ptr<ResourceManager::Chain> ResourceManager::loadChain(const std::string& path)
{
    return std::make_shared<Chain>()->template load<T>(path);
}

template <class T, class Arg>
std::shared_ptr<ResourceManager::Chain> ResourceManager::loadChain(const std::string& path, Arg arg)
{
    return std::make_shared<Chain>()->template load<T, Arg>(path, std::forward<Arg>(arg));
}

} // namespace jqv
