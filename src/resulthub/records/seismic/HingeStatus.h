#pragma once
// The hinge rotations and hinge shear checks of an earthquake stage by load
// case: every hinge (<全部塑性铰>), the governing hinge (<容许转角>) and the
// shear checks (<抗剪验算>). It is valid once it holds a governing hinge or
// a shear check.
//
// Stored form: the governing hinges, the shear checks, then every hinge,
// each as an unsigned 64-bit count and per case its name and record.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/seismic/PushoverRecords.h"

namespace VnData {

class HingeStatus : public DataBlock {
public:
    static CVnDataBlock* createHingeStatus() { return new HingeStatus; }

    void GetDataType(CString& type) const override { type = "HingeStatus"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;
    bool IsDataValid() const override { return !m_mapAllowed.empty() || !m_mapShear.empty(); }

    // The governing hinge of the case; false, out untouched, when the case
    // is absent.
    bool Find(const CString& pushover, AllowedRotatePoints& out) const;
    // The named hinge's record of the case; false, out untouched, when the
    // case or the hinge is absent.
    bool FindHinge(const CString& pushover, const CString& hinge, AllowedRotatePoints& out) const;
    // The named hinge's shear check of the case; false, out untouched, when
    // the case or the hinge is absent.
    bool Find(const CString& pushover, const CString& hinge, HingeShear& out) const;

    std::map<CString, AllRotatedPoints> m_mapAllHinges;
    std::map<CString, AllowedRotatePoints> m_mapAllowed;
    std::map<CString, HingeShears> m_mapShear;
};

}  // namespace VnData
