#pragma once
// A set of shear-connector runs applied to components, its runs in
// increasing start position.
#include <vector>

#include "modelkeeper/steel/CVnKangJianItem.h"

class CVnKangJian {
public:
    std::vector<CVnKangJianItem> m_vecItem;
};
