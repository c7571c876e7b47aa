#include "resulthub/stress/StressPair.h"

namespace VnData {

StressPair::StressPair() : first(true), second(true) {}

}  // namespace VnData
