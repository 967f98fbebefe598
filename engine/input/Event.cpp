#include "engine/input/Event.h"

namespace engine {

Event::~Event() = default;

}
