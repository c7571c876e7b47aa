#pragma once
// One overload stage: the heavy live loads of the overload analysis (the
// longitudinal and transverse moving live loads and the influence
// surfaces) and its anti-overturning data.
#include <vector>

#include "modelkeeper/loads/liveload/CVND_HXMovingLoad.h"
#include "modelkeeper/loads/liveload/CVND_InfluenceSurface.h"
#include "modelkeeper/loads/operation/CVND_Overturning.h"
#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"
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

    // Version 1, the three lists, then the overturning data.
    virtual void Serialize(CArchive& ar);
    // "m_vecZxLiveLoad", "m_vecHxLiveLoad", "m_vecInfluenceSurface"; the
    // surfaces carry no data there (a warning names those left out), and
    // the overturning data have no JSON form.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    // The names of the live loads, then of the surfaces, each once; none
    // when the model has its live loads switched off.
    void GetLiveLoadGroup(const CVNM_SynModel* model, std::vector<CString>& names) const;

    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    // Deck sets on a component the table no longer holds are dropped; the
    // loads and surfaces stay.
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);
    void ReplaceStageComponentConsNames(CVNM_SynModel* model, const CString& component, const CString& oldName,
                                        const CString& newName, unsigned id);

    std::vector<CVND_ZXMovingLoad> m_vecZxLiveLoad;
    std::vector<CVND_HXMovingLoad> m_vecHxLiveLoad;
    std::vector<CVND_InfluenceSurface> m_vecInfluenceSurface;
    CVND_Overturning m_Overturning;
};
