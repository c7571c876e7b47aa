#pragma once
// One water record of a model: a named set of water levels and values that
// the substructure code refers to by name. The numbers are the host's; the
// system only copies, compares and stores them.
#include "modelkeeper/component/substructure/SubstructureRecord.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

// Its comparison takes names and integers exactly, numbers within 1e-6,
// the id included.
class CVND_Water : public SubstructureRecord<CVND_Water> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    // A water record has no JSON form.
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

    unsigned id() const { return m_id; }
    void set_id(unsigned value) { m_id = value; }

    CString m_strName;
    double m_dValue1 = 0.0;
    int m_nValue1 = 0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
    int m_nValue2 = 0;
    double m_dValue6 = 0.0;
    double m_dValue7 = 0.0;
    double m_dValue8 = 0.0;
    int m_nValue3 = 0;
    double m_dValue9 = 0.0;
    double m_dValue10 = 0.0;
    double m_dValue11 = 0.0;
    double m_dValue12 = 0.0;
    unsigned m_id = 0;
};

extern template class SubstructureRecord<CVND_Water>;
