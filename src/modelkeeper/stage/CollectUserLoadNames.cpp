#include "modelkeeper/stage/CollectUserLoadNames.h"

#include <algorithm>

namespace {

template <typename Load>
void AddNames(const std::vector<Load>& loads, std::vector<UserLoadName>& names) {
    for (const Load& load : loads) {
        UserLoadName pair(load.m_strName, load.m_strLoadType);
        if (std::find(names.begin(), names.end(), pair) == names.end()) names.push_back(pair);
    }
}

}  // namespace

std::vector<UserLoadName> CollectUserLoadNames(const std::vector<CVND_Concload>& concLoads,
                                               const std::vector<CVND_Concload>& innerConcLoads,
                                               const std::vector<CVND_LinearLoad>& linearLoads,
                                               const std::vector<CVND_UniformLoad>& uniformLoads) {
    std::vector<UserLoadName> names;
    AddNames(concLoads, names);
    AddNames(innerConcLoads, names);
    AddNames(linearLoads, names);
    AddNames(uniformLoads, names);
    return names;
}
