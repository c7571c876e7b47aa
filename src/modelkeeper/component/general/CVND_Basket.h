#pragma once
// A form traveller: a temporary frame that rides on a girder in balanced
// cantilever construction. It is a copy of a template beam (another
// component), placed at its first position on the working component and
// moved from step to step along it; the construction stages ask it for its
// insertion point and for the elements and load scales of the segment that
// carries it at each step.
#include <vector>

#include "modelkeeper/component/general/BasketPlacement.h"
#include "modelkeeper/component/general/CVND_BasketScaleCoeff.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/numerics/CDblPoint.h"

class CVNF_Model;
class CVNMObject;

// A construction segment of a working component as the traveller sees it:
// the start of its first element, the end of its last, its element ids.
struct BasketSegment {
    double m_dStart = 0.0;
    double m_dEnd = 0.0;
    std::vector<unsigned> m_vecElement;
};

class CVND_Basket : public CVND_Component {
    DECLARE_SERIAL(CVND_Basket)

public:
    CVND_Basket() = default;
    ~CVND_Basket() override = default;

    // Version 3: the base's form, then every field in declaration order; a
    // version-1 traveller has no thrust-point set and value M, a version-2
    // one no same-direction flag.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVND_Component& other) override;
    // The base's keys, then every field under its name; a document without
    // a key leaves its field as it is.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    DComponentType GetComponentType() const override { return COMPONENT_BASKET; }
    bool IsDataSame(const CVND_Component& other) const override;
    int GetRelationMoFlag(CVNMObject* object) const override;
    // Rebuilds the traveller as a copy of the template beam placed at its
    // first position, turned round when it travels against the template's
    // direction. The modified mark is cleared only once the copy is whole.
    void Install(const VnModelPreprocessingOptions& options) override;
    // Every field but the generated nodes, elements and section instances.
    void CopyBasket(const CVND_Basket& other);
    // Every field but the point list: doubles within 1e-6, the rest exactly.
    bool IsBasketDataSame(const CVND_Basket& other) const;

    // The station on the working component of the step: position 0 moved by
    // the lengths of the steps up to it, towards smaller stations when the
    // travel direction is not 0.
    double GetStation(int step) const;
    // The point of the working component's centre line at the step's
    // station, raised by the vertical offset; 1 found, 0 (reported) not.
    int GetInsPoint(CDblPoint3& point, double& station, int step) const;
    // The finite-element ids of the working component's segment that
    // carries the step, with the first coefficient group's row of the step;
    // 1 when an id was found.
    int GetElementScale(std::vector<unsigned>& ids, std::vector<double>& scales, const CVNF_Model* fem,
                        int step) const;
    // The same for every coefficient group, over the segments of the
    // group's component; 1 when the list is not empty.
    int GetElementScale(std::vector<ComponentFemEleScale>& out, const CVNF_Model* fem, int step) const;
    // The finite-element elements generated for the traveller, in order.
    int GetBasketFemElement(std::vector<unsigned>& ids, const CVNF_Model* fem) const;
    // The finite-element nodes of the traveller at its front and rear
    // supports; 1 when both sets name a node.
    int GetBasketFemNodes(unsigned& front, unsigned& rear, const CVNF_Model* fem) const;
    int GetThrustFemNode(unsigned& id, const CVNF_Model* fem) const;

    // The design objects of the template beam and the working component;
    // null without a model or an entry.
    CVND_Component* GetBeamComponent() const;
    CVND_Component* GetWorkingComponent() const;
    // 1 when the object is the template beam's or the working component's
    // entry, or either entry is marked modified.
    int GetRelationMoFlag(const CVNMObject* object) const;
    bool IsSameDirectionWithTemplate() const { return m_bSameDirection; }

    // The segment of the ordered list that carries the station: towards
    // smaller stations the last one ending at or before it, towards larger
    // ones the first starting at or after it; null when none does.
    static const BasketSegment* ChooseSegment(const std::vector<BasketSegment>& ordered, double station,
                                              bool towardsSmaller);
    // Ordered by start station; of two with the same start the later one
    // stays, and a segment without elements is dropped.
    static std::vector<BasketSegment> OrderSegments(const std::vector<BasketSegment>& segments);

    int m_bThrust = 0;
    CVND_ConstructSet m_ConstructSet;
    double m_dVerticalOffset = 0.0;
    // Not 0: each step moves towards smaller stations.
    int m_nDirection = 1;
    CVND_NodeSet m_NodeSetA;
    CVND_NodeSet m_FrontSupport;
    CVND_NodeSet m_RearSupport;
    double m_dValueB = 0.0;
    double m_dValueC = 0.0;
    int m_nValueD = 0;
    CString m_strTemplateName;
    std::vector<CDblPoint3> m_vecPoint;
    CString m_strWorkComponent;
    CString m_strBeamComponent;
    int m_nValueE = 0;
    CVND_NodeSet m_NodeSetF;
    CVND_NodeSet m_NodeSetG;
    CVND_NodeSet m_NodeSetH;
    CString m_strTextI;
    int m_nValueJ = 0;
    CVND_NodeSet m_NodeSetK;
    // Position 0 is the first station; each further entry a step length,
    // taken by its absolute value.
    std::vector<double> m_vecPosition;
    std::vector<CString> m_vecTextL;
    std::vector<CVND_BasketScaleCoeff> m_vecScaleCoeff;
    CVND_NodeSet m_ThrustPoint;
    double m_dValueM = 0.0;
    bool m_bSameDirection = true;

private:
    // The point of a support set's first node; the origin when the set
    // names none (reported by the set).
    CDblPoint3 SupportPoint(const CVND_NodeSet& set, const char* what) const;
    // The template beam's nodes, elements and section instances copied onto
    // the traveller, each node put in its place.
    void CopyTemplate(const CVND_Component& beam, const BasketPlacement& placement);
    // The shared checks of the step operations: a working component named,
    // a step within the positions; reported, false when either fails.
    bool CheckStep(const CString& workName, int step) const;
    // The design object of the entry of that name; reported when missing.
    const CVND_Component* FindWorking(const CString& workName) const;
    // The ids of the carrying segment's elements under the component's name.
    void SegmentFemIds(const CVND_Component& working, const CVNF_Model* fem, int step,
                       std::vector<unsigned>& ids) const;
};
