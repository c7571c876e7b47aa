#pragma once
// One transverse-distribution factor group of a moving live load: the
// factors of its entries. A live load without groups acts on no lane, so
// its impact factors are not looked up.
#include <vector>

class CVND_HxfbLive {
public:
    std::vector<double> m_vecFactor;
};
