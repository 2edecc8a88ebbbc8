#pragma once
// The analytics service: events with typed parameters and user properties, sent to the maker's
// analytics console. It must check (and where it can, fix) what it depends on before use; until
// that check reports it available the game sends it nothing. The names of its predefined events
// and parameters are in AnalyticsNames.h.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cc {

// What the dependency check found.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

inline std::string_view toString(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

// A parameter value: text, integer or floating point.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Asynchronous: `done` may run on another thread, once.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // The name of the default app handle (valid once the dependencies are available).
    virtual std::string defaultApp() = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace cc
