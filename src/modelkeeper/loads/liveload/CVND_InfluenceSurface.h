#pragma once
// An influence-surface live load: the deck's element sets, the reference
// road line and the road surface, described by lateral layouts at plan
// points or by drawn lines. The operation and overload stages keep lists of
// them.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/loads/liveload/CVND_SurfObjects.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CLine2;
class CQVCurve;
class CVNF_Model;
class CVNM_SynModel;

class CVND_InfluenceSurface {
public:
    CVND_InfluenceSurface() = default;
    virtual ~CVND_InfluenceSurface() = default;
    CVND_InfluenceSurface(const CVND_InfluenceSurface&) = default;
    CVND_InfluenceSurface& operator=(const CVND_InfluenceSurface&) = default;

    // Stored with version 4. A version-1 surface holds the earlier road
    // line, which is read and dropped; the factors come from version 3 and 4
    // on.
    virtual void Serialize(CArchive& ar);
    // The JSON form carries no surface data: an entry is written null and
    // read into a default surface.
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }

    // Every stored member but the id, in stored order.
    bool IsDataSame(const CVND_InfluenceSurface& other) const;

    // The sorted, distinct finite-element ids of the deck's element sets.
    void GetDeckElements(const CVNF_Model& model, std::vector<unsigned>& ids);
    void GetBeamElements(const CVNF_Model& model, std::vector<unsigned>& ids);
    // The sorted, distinct ids of the operation-stage model's elements,
    // those of components that are not verified left out.
    void GetAnalysisElements(const CVNF_Model& model, std::vector<unsigned>& ids);
    // The component-node points along the deck, appended.
    void GetDeckLongitudePoints(const CVNM_SynModel& model, std::vector<CDblPoint3>& points) const;
    void GetDeckLongitudePoints(const CVNM_SynModel& model, std::vector<CDblPoint>& points) const {
        (void)model, (void)points;
    }
    // The lowest z of the deck points; 0 without points.
    double GetDeckLongitudePointsz(const CVNM_SynModel& model) const;

    // Nonzero when it filled a non-empty reference curve.
    int GetRefCurve(CQVCurve& curve, const CVNM_SynModel* model) const;
    // The reference curve's tangent at the station turned by the angle
    // (radians) about the curve's point there; 0 when not made.
    int GetMilePosLine(CLine2& line, const CVNM_SynModel* model, double station, double angle) const;
    // The outermost edges of all layouts, never inside the road line.
    void GetLaneOutside(double& left, double& right) const;

    CString m_strName;
    std::vector<CVND_ConstructSet> m_DeckElement;
    CVND_SurfRoadLineObject2 m_RoadLine;
    std::vector<CVND_SurfPointObject> m_vecPointObject;
    // Not empty without layouts: the reference line is the first drawn line
    // of the reference type.
    CString m_strText1;
    CString m_strText2;
    double m_dValue1 = 0;
    double m_dValue2 = 0;
    double m_dValue3 = 0;
    double m_dValue4 = 0;
    std::vector<CVND_SurfLineObject> m_vecLineObject;
    double m_dValue5 = 0;
    double m_dFactor1 = 1.0;
    double m_dFactor2 = 1.0;
    unsigned m_nID = 0;
    // Copied with the surface, neither stored nor compared.
    std::vector<CDblPoint3> m_vecWorkPoint;
    // The impact factors for positive and negative moments that the
    // post-processor reads (0 when unset); held in memory only, apart from
    // the stored members, until the operation stage names their stored
    // values.
    double m_dImpactFactor = 0.0;
    double m_dImpactFactor_Ne = 0.0;
};
