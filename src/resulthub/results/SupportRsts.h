#pragma once
// The support element results of a stage, by support id.
#include <map>

#include "resulthub/results/SupportRst.h"

namespace VnData {

class SupportRsts {
public:
    // A copy of the record; false, out unchanged, for an id the map lacks.
    bool Find(unsigned int id, SupportRst& out) const;

    std::map<int, SupportRst> m_mapSupport;
};

}  // namespace VnData
