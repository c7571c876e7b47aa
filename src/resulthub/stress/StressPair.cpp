#include "resulthub/stress/StressPair.h"

namespace VnData {

StressPair::StressPair() : first(true), second(true) {}

StressPair& StressPair::operator-=(const StressPair& other) {
    first -= other.first;
    second -= other.second;
    return *this;
}

}  // namespace VnData
