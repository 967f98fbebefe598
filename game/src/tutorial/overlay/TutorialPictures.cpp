/*
 * Creates sprites while keeping one shared set of the paths that failed, so a known failure
 * returns null without another load.
 */
#include "tutorial/overlay/TutorialPictures.h"

#include "resource/ResourceManager.h"
#include "sprite/Sprite.h"

#include <set>

namespace jqv {

namespace {

struct FailedPictures {
    // The resources' file list version the failures belong to.
    unsigned fileListVersion = 0;
    std::set<std::string> paths;
};

FailedPictures& failedPictures()
{
    static FailedPictures s_failed;
    const unsigned version = ResourceManager::getFileListVersion();
    // Checked on every access, so failures noted under an older file list are dropped before the
    // lookup and those paths get a new try.
    if (s_failed.fileListVersion != version) {
        s_failed.paths.clear();
        s_failed.fileListVersion = version;
    }
    return s_failed;
}

} // namespace

Sprite* TutorialPictures::create(const std::string& path)
{
    FailedPictures& failed = failedPictures();
    if (failed.paths.count(path) != 0) {
        return nullptr;
    }
    Sprite* pSprite = Sprite::create(path);
    if (!pSprite) {
        failed.paths.insert(path);
    }
    return pSprite;
}

} // namespace jqv
