#pragma once
// Describes the red-dot badges for templates: the controller, its icons, and every kind of
// condition, trigger and icon view. Safe to call twice.
namespace varnok {

void RegisterNotificationTypes();

}  // namespace varnok
