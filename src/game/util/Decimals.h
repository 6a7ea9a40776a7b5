#pragma once

#include <cmath>

namespace zumlet {

struct Decimals {
    /// Halves go towards positive infinity.
    static double roundDecimal(double x, int precision = 2) {
        const double unit = std::pow(10, precision);
        return std::floor(x * unit + 0.5) / unit;
    }

    /// The fraction of the quotient, with the quotient's sign.
    static double returnDecimalsFromDivision(double total, double part) {
        return total / part - std::trunc(total / part);
    }

    /// Cuts the number's decimal text, so 0.29 keeps its 9 where multiplying by 100 and truncating would lose it.
    static double cropDigits(double x = 0, int digits = 0);
};

}  // namespace zumlet
