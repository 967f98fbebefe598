#include "engine/net/HttpRequest.h"

namespace engine {
namespace net {

HttpRequest* HttpRequest::create()
{
    return finishCreate(new HttpRequest(), true);
}

} // namespace net
} // namespace engine
