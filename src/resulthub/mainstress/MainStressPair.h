#pragma once
// The principal stresses of the two ends of an element: first the left end,
// second the right one.
#include "resulthub/mainstress/VnElementMainStress.h"

namespace VnData {

class MainStressPair {
public:
    CMainStress first;
    CMainStress second;
};

}  // namespace VnData
