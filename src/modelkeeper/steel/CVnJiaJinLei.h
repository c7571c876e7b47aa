#pragma once
// A set of transverse stiffeners applied to components, its layout groups
// in increasing start position.
#include <vector>

#include "modelkeeper/steel/CVnJiaJinLeiItem.h"

class CVnJiaJinLei {
public:
    std::vector<CVnJiaJinLeiItem> m_vecItem;
};
