#pragma once
// What the lobby and its popups ask of systems that live elsewhere: the shop and its
// limited-time offers, the daily subscriber reward and the system's web browser. Each
// installs its part; a part not installed does nothing, so the lobby works before those
// systems exist.
#include <functional>
#include <string>

namespace varnok {

struct LobbyServices {
  // Lets the offers controller activate its offers (after the resume question, or at once).
  std::function<void()> TryActivateOffers;
  // Refreshes the shop page and the lobby's offer buttons, last in the lobby's refresh.
  std::function<void()> UpdateShop;
  // Opens the active offer's window, when the game starts in the lobby.
  std::function<void()> TryShowActiveOffer;
  // The daily subscriber reward check, last when the lobby is shown.
  std::function<void()> CheckSubscription;
  // Opens a link in the system's web browser (the window installs it); reached only through
  // OpenLink, which lets nothing but an http(s) address through.
  std::function<void(const std::string& url)> OpenUrl;

  static LobbyServices& Current();
  // Opens `url` in the browser when it is an http(s) address; anything else is refused and
  // logged, and without an installed opener (headless, tests) the link is only logged.
  static void OpenLink(const std::string& url);
};

}  // namespace varnok
