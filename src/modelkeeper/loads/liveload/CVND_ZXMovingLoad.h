#pragma once
// A longitudinal (influence-line) moving live load of the operation stage:
// the deck elements it runs over, an optional reference control line, the
// traffic lanes across the deck, its impact factors and span, and the
// transverse distribution factors of each live load (a design-code
// live-load pattern).
#include <map>
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/loads/liveload/CVND_HXfbLive.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

namespace Json {
class Value;
}

class CArchive;
class CQVCurve;
class CVNF_Model;
class CVNM_SynModel;

// The factors of one live load; stored, compared and exchanged as those of
// a transverse moving load.
class CVND_ZXfbLive {
public:
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_ZXfbLive& other) const;

    // The factors keyed by their distance along the deck points: the 3-D
    // distance along the chain, or the plan length along it when the two
    // differ by more than 100. Reports as the transverse factors do.
    void GetTransverseDistributionCoefs(const CVNM_SynModel* model, const std::vector<CDblPoint3>& deckPoints,
                                        const CString& lineName, std::map<double, double>& coefs) const;

    CString m_strLiveName;
    CString m_strLiveGuiFan;
    std::vector<CVND_HXfbFactor> m_FactorList;
};

// One traffic lane across the deck, its edges in mm.
class CVND_Translane {
public:
    // Version 1 (not looked at on reading), start, end, the third value.
    void Serialize(CArchive& ar);
    // "m_dStart", "m_dEnd", "m_nValue".
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Edges within 1e-6, third values equal.
    bool IsDataSame(const CVND_Translane& other) const;

    double m_dStart = 0.0;
    double m_dEnd = 0.0;
    int m_nValue = 0;
};

class CVND_ZXMovingLoad {
public:
    CVND_ZXMovingLoad() = default;
    virtual ~CVND_ZXMovingLoad() = default;
    CVND_ZXMovingLoad(const CVND_ZXMovingLoad&) = default;
    CVND_ZXMovingLoad& operator=(const CVND_ZXMovingLoad&) = default;

    // Stored with version 5: the reference line id comes with version 2,
    // the lanes with 3, the factors with 4 and 5; fields an older version
    // lacks keep their values.
    virtual void Serialize(CArchive& ar);
    // Every stored member but the id (empty lists null); a missing key
    // keeps the member.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member but the id, doubles within 1e-6.
    bool IsDataSame(const CVND_ZXMovingLoad& other) const;

    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }
    unsigned refline_id() const { return m_nRefLineID; }
    void set_refline_id(unsigned id) { m_nRefLineID = id; }

    // Lanes "start,end[,value];..." in m, or one width without a comma (the
    // single-lane value); an empty text changes nothing.
    void SetTransLanes(const CString& text);
    bool IsMultilane() const { return !m_vecTransLane.empty(); }
    // The outermost edges of the lanes wider than 0.001; 0 and 0 without.
    void GetLaneOutside(double& lower, double& upper) const;
    // The reference control line, else the control line of the first deck
    // set's curve component; nonzero when found.
    int GetRefCurve(CQVCurve& curve, const CVNM_SynModel* model) const;

    void GetDeckElements(const CVNF_Model& model, std::vector<unsigned>& ids) const;
    void GetBeamElements(const CVNF_Model& model, std::vector<unsigned>& ids) const;
    void GetAnalysisElements(const CVNF_Model& model, std::vector<unsigned>& ids) const;
    // The deck sets' component-node points in set order, or the reference
    // line's draw points.
    void GetDeckLongitudePoints(const CVNM_SynModel* model, std::vector<CDblPoint3>& points) const;
    // The plan points, thinned to those more than 1 from the next; both
    // ends always kept.
    void GetDeckLongitudePoints(const CVNM_SynModel* model, std::vector<CDblPoint>& points) const;
    double GEtDeckLongitudePointsZ(const CVNM_SynModel* model) const;

    CString m_strName;
    std::vector<CVND_ConstructSet> m_DeckElement;
    double m_dLongDiscountMode = 0.0;
    std::vector<CVND_ZXfbLive> m_vecHxfbLive;
    double m_dImpactFactor = 0.0;
    double m_dImpactFactor_Ne = 0.0;
    // The calculation span L0 in mm, as the model's other lengths (a value
    // below 1000 is read as one entered in m); 0: the deck's longest span
    // between vertical supports.
    double m_fSpan = 0.0;
    CString m_strRefLine;
    unsigned m_nRefLineID = 0;
    double m_dSingleLane = 0.0;
    // Stored and compared only.
    double m_dSpare = 0.0;
    std::vector<CVND_Translane> m_vecTransLane;
    double m_dFactor1 = 1.0;
    double m_dFactor2 = 1.0;
    unsigned m_nID = 0;
};
