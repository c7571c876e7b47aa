#pragma once
// The anti-overturning definition of a stage: rows, each describing one
// pier of an overturning body with the supports and elastic links it stands
// on. A row with a name starts (or continues) the body of that name; a row
// without one belongs to the body of the nearest named row before it.
#include <utility>
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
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
