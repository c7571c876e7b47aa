#pragma once
// A set of vertical prestressing tendons of a component (in its webs):
// rows of tendons, each laid at a constant spacing, in their order along
// the component. A row names its tendon material and gives the distances
// that its anchorages stand back from the top and the bottom edge.
#include <vector>

#include "modelkeeper/steel/CVnDistributedSteel.h"

class CVnVerticalTendon {
public:
    std::vector<CVnDistributedSteel> m_vecRow;
};
