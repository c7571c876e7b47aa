#pragma once
// For its lifetime the curve components of a table hold their stirrup parts,
// so that the many stirrup queries of post-processing do not each scan all
// section instances of their component. Make it from one thread once the
// section instances are final, and let no one change them while it lives.
#include <vector>

class CVNM_ComponentTable;
class CVND_CurveComponent;

class HoopingPartsHold {
public:
    explicit HoopingPartsHold(const CVNM_ComponentTable& table);
    ~HoopingPartsHold();
    HoopingPartsHold(const HoopingPartsHold&) = delete;
    HoopingPartsHold& operator=(const HoopingPartsHold&) = delete;

private:
    std::vector<CVND_CurveComponent*> m_vecHeld;
};
