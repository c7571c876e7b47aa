#pragma once
// The anti-overturning definition of a stage: rows, each describing one
// pier of an overturning body with the supports and elastic links it stands
// on. A row with a name starts (or continues) the body of that name; a row
// without one belongs to the body of the nearest named row before it.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

namespace Json {
class Value;
}

namespace Vn {
struct VnOnePier_JTG3362;
struct VnOverTurnObject_JTG3362;
}  // namespace Vn

class CArchive;
class CQVCurve;
class CVNF_Model;
class CVNF_PdmCode;
class CVNF_Support;
class CVNM_ConstructStage;
class CVND_ConcurrentReaction;
class CVNM_ComponentTable;
class CVNM_SynModel;

// A support (or, with the link flag, an elastic link) of a pier, by name
// and id; id 0 or 4294967295 means that it is looked up by name.
class CVND_OverturningPoint {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_OverturningPoint& other) const;

    CString m_strName;
    unsigned m_nObjectID = 0;
    int m_bElasticLink = 0;
};

// A named overturning axis of the older check, fixed by two supports.
class CVND_OverturningAxis {
public:
    virtual ~CVND_OverturningAxis() = default;
    // One layout: the version is read and passed over.
    virtual void Serialize(CArchive& ar);
    // Overturning data have no JSON form.
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }
    bool IsDataSame(const CVND_OverturningAxis& other) const;

    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }

    CString m_strName;
    CString m_strSupport1;
    CString m_strSupport2;
    std::vector<CString> m_vecName;
    unsigned m_nID = 0;
};

class CVND_OverturningItem {
public:
    // A support found in a finite-element model: its node and plan point,
    // node 0 and the origin when not found.
    struct supportInfo {
        unsigned m_nFemNodeID = 0;
        CDblPoint m_Point;
    };

    virtual ~CVND_OverturningItem() = default;
    // Stored with version 3: version 1 lacks the pier name and its points,
    // version 2 the reference lines, which keep their values. Any other
    // version raises the archive's error.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }
    bool IsDataSame(const CVND_OverturningItem& other) const;

    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }

    // The older check. The supports named in m_vecSupport that the model
    // has, in order; reported when the row names none.
    void GetSupportList(const CVNF_Model* model, std::vector<supportInfo>& supports) const;
    // The two supports of the axis at the index; reported when the row has
    // no axes.
    void GetOverTurnAxis(int index, const CVNF_Model* model, supportInfo& first, supportInfo& second) const;
    // The first finite-element support, in id order, made from a support of
    // that name whose node is known; a support without a node is reported
    // with the body's name and passed over.
    static bool FindSupportInfo(const CVNF_Model& model, const std::map<unsigned, CVNF_Support*>& supports,
                                const CString& name, const CString& body, supportInfo& info);

    // The body's name; empty continues the body of the row before.
    CString m_strName;
    CString m_strPierName;
    std::vector<CVND_OverturningPoint> m_vecPoint;
    // Control lines (name, id) giving the bridge's longitudinal axis.
    std::vector<std::pair<CString, unsigned>> m_vecRefLine;
    std::vector<CVND_ConstructSet> m_vecElementSet;
    // The older check's supports and axes, a row being a body of its own.
    std::vector<CString> m_vecSupport;
    std::vector<CVND_OverturningAxis> m_vecAxis;
    unsigned m_nID = 0;
};

class CVND_Overturning {
public:
    virtual ~CVND_Overturning() = default;
    // Stored with version 2; version 1 lacks the check method, which keeps
    // its value. Any other version raises the archive's error.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }
    // The same rows; the check method is not compared.
    bool IsDataSame(const CVND_Overturning& other) const;

    // One group per body, in the order of the body names: its supports and
    // its elastic links, with their ids.
    void GetConcurrentReactionGroup(std::vector<CVND_ConcurrentReaction>& groups) const;
    // The bodies in ascending order of their names (the empty name first),
    // each with its rows in row order.
    std::vector<std::pair<CString, std::vector<const CVND_OverturningItem*>>> GroupBodies() const;
    // One check object per body, each pier with its resolved supports and
    // links across the bridge and their lever arms, for the stage's
    // finite-element model and the construction stage whose supports and
    // node connections are meant (the last one for the operation stage, with
    // an empty stage name). With signedLinks an elastic link is listed by
    // its element id, negated when its end node is the upper one; without,
    // by 0. false only for a definition without rows.
    bool GetOverTurnObject_JTG3362(const CVNF_Model& model, const CVNM_ConstructStage& stage,
                                   std::vector<Vn::VnOverTurnObject_JTG3362>& objects, const CString& stageName,
                                   bool signedLinks) const;
    // The same evaluation as records per body name.
    bool GetPdmCode(const CVNF_Model& model, const CVNM_ConstructStage& stage, const CString& stageName,
                    std::map<CString, std::vector<CVNF_PdmCode>>& codes) const;
    // The finite-element node of a support (element of a link) that the
    // point names in the stage, 0 when there is none; the point's plan
    // position, and whether it is a support or a link whose start node is
    // the upper end.
    static unsigned ResolveOverturningPoint(const CVNF_Model& model, const CVNM_ConstructStage& stage,
                                            const CVND_OverturningPoint& point, const CString& stageName,
                                            CDblPoint3& position, bool& upperStart);
    // Sorts the pier's supports across the bridge by their signed distance
    // from the axis (left negative) and fills the arms about the outermost
    // ones. The kept points are the resolved ids and positions, in the
    // order of the pier's lists.
    static void CalcPierLeverArms(const std::map<CString, CQVCurve>& curves,
                                  const std::vector<std::pair<unsigned, CDblPoint3>>& kept,
                                  Vn::VnOnePier_JTG3362& pier);

    // The first row of that name (exact text); null when none.
    const CVND_OverturningItem* Find(const CString& name) const;
    // The first row of that id, unless the id is 0 or 4294967295 or no row
    // bears it: then the first row of that name.
    const CVND_OverturningItem* FindById(const CString& name, unsigned id) const;

    void ReplaceStageComponentName(const CString& oldName, const CString& newName, unsigned id);
    void ReplaceStageComponentConsNames(const CVNM_SynModel* model, const CString& component, const CString& oldName,
                                        const CString& newName, unsigned id);
    // The definition names no positions or node features.
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) { (void)table; }
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName) {
        (void)component;
        (void)oldName;
        (void)newName;
    }

    // 0: the check objects carry 1, which selects the post-processor's
    // calculation branch.
    int m_nCheckMethod = 0;
    std::vector<CVND_OverturningItem> m_vecItem;
};
