#pragma once
// The effective vertical prestress of all elements of one stage: per effect
// type and element the left-end and right-end values and the stage of the
// tensioning that gives them. Its stored form belongs to the vertical
// prestress check and is not built yet: writing or reading it fails the
// block.
#include <map>
#include <utility>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class StructVerticalTendon : public DataBlock {
public:
    static CVnDataBlock* createStructVerticalTendon() { return new StructVerticalTendon; }

    enum EFFECT_TYPE : int { EFFECT_STRESS = 0 };

    struct Record {
        double m_dLeft = 0.0;
        double m_dRight = 0.0;
        unsigned m_nStageID = 0;
    };

    void GetDataType(CString& type) const override { type = "StructVerticalTendon"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // False, out untouched, when the element has no record of that type.
    bool FindElement(unsigned element, Record& out, int effectType) const;

    // By (effect type, element id).
    std::map<std::pair<int, unsigned>, Record> m_mapRecord;
};

}  // namespace VnData
