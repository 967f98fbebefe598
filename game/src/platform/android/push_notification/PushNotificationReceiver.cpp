#include "platform/android/push_notification/PushNotificationReceiver.h"

#include "platform/android/push_notification/PushNotification.h"

namespace jqv::push_notification {

void PushNotificationReceiver::receiveRegistrationInfo(int result)
{
    PushNotification::getInstance()->receiveRegistrationInfo(result);
}

void PushNotificationReceiver::receivePushNotiicationOptionUpdate(int result)
{
    PushNotification::getInstance()->receivePushNotiicationOptionUpdate(result);
}

} // namespace jqv::push_notification
