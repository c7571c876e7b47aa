#pragma once
// An elastic link: a spring member between two points, given by six spring
// stiffnesses (three translational, three rotational) and two lengths. Its
// geometry is a spatial polyline of its own, not the control line: its
// length and points are taken along the polyline. Installed, it is one
// element of the elastic-link kind between a node at each end of the
// polyline, without section instances.
#include "curveworks/curves/CVND_3DCurve.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"

class CVND_ElasticLink : public CVND_CurveComponent {
    DECLARE_SERIAL(CVND_ElasticLink)

public:
    CVND_ElasticLink();
    ~CVND_ElasticLink() override;

    // After the curve component's form: version 1 (any value reads), the
    // eight values, the polyline.
    void Serialize(CArchive& ar) override;
    // The curve component's cache form, then the int 1.
    void SerializeCacheData(CArchive& ar) override;
    // The curve component's copy; from another link also the eight values
    // and the polyline.
    void Copy(const CVND_Component& other) override;
    // After the curve component's keys: the eight values under their member
    // names and "m_3dcurve". The polyline's own form holds nothing of its
    // points, so the link adds them there as "m_vecPoint3D" (x, y, z each).
    // A missing number reads as 0; without points the polyline is kept.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    DComponentType GetComponentType() const override { return COMPONENT_ELASTIC_LINK; }
    // The eight values within 1e-6 between links, then the component base's
    // comparison; the polyline and the curve component's data take no part.
    bool IsDataSame(const CVND_Component& other) const override;
    // When forced, or when its table entry is marked modified: two nodes
    // (ids 1 and 2) at the ends of the polyline and element 1 between them,
    // owned by the link, then the name and node indexes. The mark is
    // cleared, so that the queries that install first read the nodes they
    // were given rather than rebuilding them. No model is needed.
    void Install(const VnModelPreprocessingOptions& options) override;
    // The polyline's length in space, whatever kind is asked; a length of 0
    // is reported.
    double GetLength(COMP_LENGTH_TYPE lengthKind) const override;
    // The polyline's point at the distance from its start; the point is
    // left as it is beyond the polyline.
    void GetPoint(CVND_3DPoint& point, double distance) const override;
    // Two rows, at 0 and at the length; the definition rows take no part.
    void ReCalcCompNodeData() override;

    double m_kDx = 0.0;
    double m_kDy = 0.0;
    double m_kDz = 0.0;
    double m_kRx = 0.0;
    double m_kRy = 0.0;
    double m_kRz = 0.0;
    double m_L1 = 0.0;
    double m_L2 = 0.0;
    CVND_3DCurve m_3dcurve;
};
