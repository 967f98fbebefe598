#pragma once

#include "resource/StorageType.h"

#include <string>
#include <vector>

namespace jqv {

// A place that holds files by resource path. `loadData` and `isExist` run on the loader thread
// and on the main thread; `update` on the main thread once a frame.
class IStorage {
public:
    virtual ~IStorage() = default;
    virtual StorageType getType() const = 0;
    virtual bool loadData(std::vector<unsigned char>& out, const std::string& path) = 0;
    virtual bool isExist(const std::string& path) const = 0;
    virtual void update() = 0;
    virtual std::vector<std::string> findFiles(const std::string& dir, bool recursive) = 0;
};

} // namespace jqv
