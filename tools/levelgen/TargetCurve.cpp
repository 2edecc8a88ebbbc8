#include "TargetCurve.h"

#include <algorithm>
#include <cmath>

#include "DesignTable.h"

namespace cc::levels {

double baseCurve(int n) {
    if (n <= 10) return 0.95;
    if (n <= 150) {
        // Eases out: the first levels after the lessons drop fastest, then it flattens.
        const double t = (n - 10) / 140.0;
        return 0.95 - 0.45 * (1 - (1 - t) * (1 - t));
    }
    const double t = std::min(1.0, (n - 150) / 350.0);
    return 0.50 - 0.10 * t;
}

double targetPassRate(int n) {
    double p = baseCurve(n);
    if (isHardLevel(n)) p -= 0.15;
    if (isReliefLevel(n)) p += 0.10;
    return std::clamp(p, 0.2, 0.97);
}

double calibrationTarget(int n) { return n <= 6 ? 0.99 : targetPassRate(n); }

}  // namespace cc::levels
