#pragma once
// The form-finding result of the main cables of a suspension structure, by
// cable name. An outside writer produces the block; the post-processor only
// reads it, from one fixed path.
#include <map>

#include "resulthub/records/effects/CableShapeRes.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class VnCableShape : public DataBlock {
public:
    VnCableShape() = default;
    VnCableShape(const VnCableShape&) = default;
    VnCableShape(VnCableShape&&) = default;
    VnCableShape& operator=(const VnCableShape&) = default;
    VnCableShape& operator=(VnCableShape&&) = default;

    // A 64-bit count, then each cable's name and elements in name order.
    void Write(CVnBlockFile* file) const override;
    // Each stored cable replaces the entry of its name.
    void Read(CVnBlockFile* file) override;
    void GetDataType(CString& type) const override { type = "VnCableShape"; }
    using DataBlock::Print;
    void Print() const override;

    static CVnDataBlock* createVnCableShape() { return new VnCableShape; }

    // The path of the block in the result file.
    static const CString m_saveLoadStrindex;

    std::map<CString, CableShapeRes> m_mapCable;
};

}  // namespace VnData
