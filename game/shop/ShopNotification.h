#pragma once
// The red-dot state of a shop panel: the badges' common client, whose observers are told
// whenever the panel starts or stops wanting a badge.
#include "game/core/NotificationClient.h"

namespace varnok {

using ShopNotification = NotificationClient;

}  // namespace varnok
