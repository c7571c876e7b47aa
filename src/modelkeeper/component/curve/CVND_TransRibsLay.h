#pragma once
// The transverse stiffeners of one master plate: the plate's name, the rib
// placements along it, whether they are diaphragms or rigid ribs, and
// whether they stand on both sides.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/section/foldedplate/CVND_RibLay.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_TransRibsLay {
public:
    // Version 2; a version-1 record ends after the diaphragm flag and keeps
    // the double-sided flag it held. Any other stored version raises the
    // archive's error: its layout is unknown, so nothing after it could be
    // read from the right place.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_TransRibsLay& other) const;
    void ToJsonValue(Json::Value& value) const;
    // A missing key keeps what the member holds.
    void FromJsonValue(const Json::Value& value);

    CString m_strMasterPlate;
    std::vector<CVND_RibLay> m_vecRibLay;
    // 1: the stiffeners are diaphragms or rigid ribs.
    int m_bDiaphragm = 0;
    // 1: the stiffeners stand on both sides of the plate.
    int m_bDoubleSide = 0;
};
