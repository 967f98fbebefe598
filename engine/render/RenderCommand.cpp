/*
 * Defines the virtual destructor, through which commands are deleted by base pointer.
 */
#include "engine/render/RenderCommand.h"

namespace engine {

RenderCommand::~RenderCommand() = default;

}
