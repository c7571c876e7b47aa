#pragma once
// The general data of a construction stage: its duration, its temperature
// rise and fall, its mean temperature and remarks. The stage's name is the
// name of the table object that holds it.

#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;

class CVND_ConsStageGeneral {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    // Every member but the option, which keeps its value on reading.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Temperatures within 1e-6, the rest exactly.
    bool IsDataSame(const CVND_ConsStageGeneral& other) const;

    // Days; the stage table sums them into stage days.
    int m_nDurationDay = 1;
    double m_dIncreTemp = 0.0;
    double m_dDecreTemp = 0.0;
    double m_dAvarageTemp = 0.0;
    CString m_strRemarks;
    // Kept with the general data: stored, copied and compared.
    int m_nOption = 0;
};

// The script of a construction stage and its switch.
class CVND_ConsStageScript {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_ConsStageScript& other) const;

    int m_nScriptFlag = 0;
    CString m_strScript;
};
