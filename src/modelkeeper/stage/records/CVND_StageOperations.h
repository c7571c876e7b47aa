#pragma once
// The form-traveller (basket) operations of a construction stage and the
// traveller records of the stage's older form.
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

namespace Json {
class Value;
}

class CArchive;

// The form travellers a stage installs, pours with, moves forward and
// removes, each list by the travellers' component names.
class CVND_BasketOper {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    // The five lists equal, element by element.
    bool IsDataSame(const CVND_BasketOper& other) const;

    std::vector<CString> m_vecInstall;
    std::vector<CString> m_vecPour;
    // Stored and compared; no query reads it.
    std::vector<CString> m_vecKind4;
    std::vector<CString> m_vecRemove;
    std::vector<CString> m_vecForward;
};

// The elements of a form traveller and of its cables, and its first
// hanging point.
class CVND_BasketInstall {
public:
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CVND_ConstructSet m_Basket;
    CVND_ConstructSet m_Cable;
    CDblPoint m_Hanging1;
    int m_Hanging1Offset = 0;
};

// Elements loaded by a form traveller, with the scale of the load.
class CVND_BasketLoad {
public:
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CVND_ConstructSet m_Element;
    double m_dScaleCoeff = 0.0;
};

// The elements of a form traveller that is removed.
class CVND_BasketRemove {
public:
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CVND_ConstructSet m_Basket;
};

// The elements of a form traveller whose anchorage is moved.
class CVND_BasketTransAnchor {
public:
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CVND_ConstructSet m_Basket;
};

// A traveller operation of the older stage form: the traveller, its
// elements, the operation and its values. It has no JSON form.
class CVND_BasketOperOld {
public:
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const { (void)value; }
    void FromJsonValue(const Json::Value& value) { (void)value; }

    CString m_strBasket;
    std::vector<CVND_ConstructSet> m_vecElement;
    int m_nOperation = 0;
    std::vector<double> m_vecValue;
};
