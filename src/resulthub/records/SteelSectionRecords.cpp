#include "resulthub/records/SteelSectionRecords.h"

namespace VnData {

double OrderingRatio(double numerator, double denominator) {
    if (numerator == 0.0 && denominator == 0.0) return 0.0;
    return numerator / denominator;
}

}  // namespace VnData
