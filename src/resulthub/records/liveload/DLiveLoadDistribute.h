#pragma once
// The loads acting on the elements of a stage when a live-load extreme
// occurs, by element id.
#include <map>

#include "resulthub/records/effects/ActedLoad.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class DLiveLoadDistribute : public DataBlock {
public:
    static CVnDataBlock* createDLiveLoadDistribute() { return new DLiveLoadDistribute; }

    void GetDataType(CString& type) const override { type = "DLiveLoadDistribute"; }
    // A 64-bit count, then per element in id order its id and its lines.
    void Write(CVnBlockFile* file) const override;
    // The block holds what was read and nothing else; a short or damaged
    // block fails and leaves it as it was.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    // The acted loads of the element; null when it has none.
    const ActedLoads* Find(int id) const {
        const auto found = m_mapElement.find(id);
        return found == m_mapElement.end() ? nullptr : &found->second;
    }

    std::map<int, ActedLoads> m_mapElement;
};

}  // namespace VnData
