#include "startup/SkitStory.h"

#include "startup/StorySkitPlayer.h"

namespace jqv {

engine::RefPtr<SkitScenePlayer> SkitStory::createSkitEventPlayer()
{
    return engine::RefPtr<SkitScenePlayer>(StorySkitPlayer::create());
}

} // namespace jqv
