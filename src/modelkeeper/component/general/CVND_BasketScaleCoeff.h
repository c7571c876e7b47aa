#pragma once
// Load scale coefficients of a form traveller: one row of coefficients per
// step, for the segments of the named component. ComponentFemEleScale is
// the answer for one such group at one step.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;
namespace Json {
class Value;
}  // namespace Json

class CVND_BasketScaleCoeff {
public:
    // Row count, each row's length and values exactly, and the name.
    bool IsDataSame(const CVND_BasketScaleCoeff& other) const;
    void Serialize(CArchive& ar);
    // The rows as an array of arrays and the name, under their member
    // names; a key the document lacks leaves its member as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // The rows made to number count: cut, or filled by repeating the last
    // row (a row of the single value 0 when there is none).
    std::vector<std::vector<double>> FittedRows(std::size_t count) const;

    std::vector<std::vector<double>> m_vecRows;
    CString m_strComponent;
};

struct ComponentFemEleScale {
    bool IsDataSame(const ComponentFemEleScale& other) const {
        return m_strComponent == other.m_strComponent && m_vecFemElement == other.m_vecFemElement &&
               m_vecScale == other.m_vecScale;
    }

    CString m_strComponent;
    std::vector<unsigned> m_vecFemElement;
    std::vector<double> m_vecScale;
};
