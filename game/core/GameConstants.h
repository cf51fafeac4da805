#pragma once
// Identifiers the code names directly: the currencies it pays and spends, and the offer
// marker of limited-time offers.
#include <string_view>

namespace varnok::GameConstants {

inline constexpr std::string_view CurrencyCore = "Core";
inline constexpr std::string_view CurrencyMeta = "Meta";
inline constexpr std::string_view CurrencyKey1 = "KeySilver";
inline constexpr std::string_view CurrencyKey2 = "KeyGold";
inline constexpr std::string_view CurrencyKey3 = "KeyPart";
inline constexpr std::string_view CurrencyTokenWeapon = "TokenWeapon";
inline constexpr std::string_view CurrencyTokenArmor = "TokenArmor";
inline constexpr std::string_view CurrencyTokenAccesory = "TokenAccesory";
inline constexpr std::string_view CurrencyTokenHelmet = "TokenHelmet";
inline constexpr std::string_view CurrencyTokenBackpack = "TokenBackpack";
inline constexpr std::string_view CurrencyTokenBoots = "TokenBoots";

inline constexpr std::string_view OfferName = "Offer";

}  // namespace varnok::GameConstants
