#pragma once
// The result block of the section properties of a stage's elements, by
// element id. The post-processor only reads it.
//
// Stored form: an unsigned 64-bit count, then per element in ascending id
// the id (int) and its properties.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/structure/ElementProp.h"

namespace VnData {

class StageElementProp : public DataBlock {
public:
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void GetDataType(CString& type) const override { type = "StageElementProp"; }
    using DataBlock::Print;
    // The block has no report text.
    void Print() const override {}

    // The properties of the element's left (flag true) or right end; false,
    // out untouched, when the element is absent.
    bool Find(unsigned element, bool left, SectionProperty& out) const;

    static CVnDataBlock* createStageElementProp();

    std::map<int, ElementProp> m_mapElementProp;
};

}  // namespace VnData
