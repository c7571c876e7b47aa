#pragma once
// One overload stage record: its longitudinal and transverse live loads and
// influence surfaces come with the live-load records; until then the lists
// are empty, and a stored or JSON form holding any is refused.
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_ComponentTable;
class CVNM_SynModel;

class CVND_OverLoadStage {
public:
    CVND_OverLoadStage() = default;
    virtual ~CVND_OverLoadStage() = default;
    CVND_OverLoadStage(const CVND_OverLoadStage&) = default;
    CVND_OverLoadStage& operator=(const CVND_OverLoadStage&) = default;

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    // The stage holds no component reference yet: its live loads name none, so
    // renames and deletions leave it as it is.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
        (void)oldName, (void)newName, (void)newId;
    }
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName) {
        (void)component, (void)oldName, (void)newName;
    }
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) { (void)table; }
    void ReplaceStageComponentConsNames(CVNM_SynModel* model, const CString& component, const CString& oldName,
                                        const CString& newName, int flag) {
        (void)model, (void)component, (void)oldName, (void)newName, (void)flag;
    }
};
