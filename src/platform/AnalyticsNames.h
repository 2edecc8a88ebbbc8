#pragma once
// The analytics service's own names for its predefined events and parameters: the one place
// the game takes them from. Changing analytics service means changing this file only.

#include <string_view>

namespace cc::analytics_names {

// Predefined events.
constexpr std::string_view kEventLevelStart = "level_start";
constexpr std::string_view kEventLevelEnd = "level_end";
constexpr std::string_view kEventPostScore = "post_score";
constexpr std::string_view kEventSpendVirtualCurrency = "spend_virtual_currency";

// Predefined parameters.
constexpr std::string_view kParameterLevelName = "level_name";
constexpr std::string_view kParameterLevel = "level";
constexpr std::string_view kParameterScore = "score";
constexpr std::string_view kParameterItemName = "item_name";
constexpr std::string_view kParameterQuantity = "quantity";
constexpr std::string_view kParameterVirtualCurrencyName = "virtual_currency_name";
constexpr std::string_view kParameterValue = "value";

}  // namespace cc::analytics_names
