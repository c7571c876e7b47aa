#pragma once
// The support element results of a stage, by support id.
#include <map>

#include "resulthub/results/forces/SupportRst.h"

namespace VnData {

class NodeEffectResults;

class SupportRsts {
public:
    // A copy of the record; false, out unchanged, for an id the map lacks.
    bool Find(unsigned int id, SupportRst& out) const;
    // Out is cleared, then holds every support's forces (force true) or
    // displacements as a single effect under the empty load-type name.
    void To(bool force, NodeEffectResults& out) const;

    std::map<int, SupportRst> m_mapSupport;
};

}  // namespace VnData
