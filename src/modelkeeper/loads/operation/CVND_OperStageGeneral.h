#pragma once
// The general settings of the operation stage: the service analysis's
// duration, the overall temperature rise and fall of the finished bridge,
// the span, the load-creep switch, and two position-value texts (the
// flexibility values and the sections checked for strength by enumeration)
// that the query and checking code read through SpliteInflexbilibyPos.
#include <utility>
#include <vector>

#include "modelkeeper/fem/design/CVND_Position.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;

class CVND_OperStageGeneral {
public:
    // Stored with version 3; version 1 lacks both texts and version 2 the
    // enumeration text, which keep their values on reading.
    void Serialize(CArchive& ar);
    // The duration, both temperatures, the span and the creep switch, a
    // missing key read as 0; both texts, a missing key keeping the text.
    // The spare values have no JSON form.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Every member, doubles within 1e-6, both texts included.
    bool IsDataSame(const CVND_OperStageGeneral& other) const;

    // Appends the entries of a position-value text: entries apart by "`",
    // each a position and a value apart by "~", a position being six parts
    // apart by "|" (selection "1" by feature name, else by number;
    // component; node; x, y and z distance). An entry of one part or of
    // more than two is skipped; a value that is no number reads as 0.
    static void SpliteInflexbilibyPos(const CString& text, std::vector<std::pair<CVND_Position, double>>& entries);

    int m_nCSDuration = 0;
    double m_dIncreTemp = 0.0;
    double m_dDecreTemp = 0.0;
    double m_fSpan = 0.0;
    int m_bLoadCreep = 0;
    // Stored and compared only.
    double m_dSpare1 = 0.0;
    double m_dSpare2 = 0.0;
    CString m_strFlexibilityPos;
    CString m_strEnumStrengthPos;
};
