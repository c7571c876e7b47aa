#pragma once
// A batch of prestressing tendons that a stage tensions, grouts or removes:
// the tendon entry (named after the component whose tendons it holds, or
// "all" in any letter case for every entry) and the tensioning batch under
// which the tendon editor groups them.
#include <vector>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_ComponentTable;
class CVNM_SynModel;
struct VnWayTendonItem;

class CVND_TendonGroup {
public:
    // Stored with version 2; version 1 lacks the last two integers, which
    // keep their values. Any other version raises the archive's error.
    void Serialize(CArchive& ar);
    // The two texts; the integers are not part of it.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_TendonGroup& other) const;

    // The path items (or ids) of the batch in the addressed entries, the
    // piece passed on to the tendons' own lookup. False, with the reason
    // reported, when none is found; false without a report for a null model.
    bool FindTendonIDList(const CVNM_SynModel* model, std::vector<VnWayTendonItem>& out, int piece) const;
    bool GetTendonInfo(const CVNM_SynModel* model, std::vector<unsigned>& out, int piece) const;
    // How many tendons of the batch still need tensioning; 1 (with the
    // reason reported) when the entry or its tendon object is missing.
    int GetNeedTensionCount(const CVNM_SynModel* model) const;
    // 1 when the tendon text is the name of an object of the table; "all"
    // is no component's name.
    int IsValidComponent(const CVNM_ComponentTable* table) const;
    void ReplaceComponentName(const CString& oldName, const CString& newName, unsigned id);

    CString m_strTendon;
    CString m_strTendonGroup;
    int m_nValue1 = -1;
    int m_nValue2 = 0;
    int m_nValue3 = 0;
};
