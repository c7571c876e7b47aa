#pragma once
// The section properties of an element's left (first) and right (second)
// end. Stored as the left end's, then the right end's.
#include "resulthub/results/structure/SectionProperty.h"

namespace VnData {

class ElementProp {
public:
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // Both ends under the element id, without edge distances.
    void Print(unsigned id) const;

    SectionProperty m_LeftProp;
    SectionProperty m_RightProp;
};

}  // namespace VnData
