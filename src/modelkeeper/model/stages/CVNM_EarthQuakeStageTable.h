#pragma once
// The model's table of earthquake stages, its child "m_EarthQuakeTable",
// with its setting object as the child "m_Setting" besides the entries.
// Earthquake stages are numbered by their place in the table, from 1.
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/model/stages/CVNM_StageTableSetting.h"

class CVNM_EarthQuakeStage;

class CVNM_EarthQuakeStageTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_EarthQuakeStageTable)

public:
    CVNM_EarthQuakeStageTable();
    ~CVNM_EarthQuakeStageTable() override = default;

    void Serialize(CArchive& ar) override;
    void ToJsonValue(Json::Value& value) const override { CVNMTableObject::ToJsonValue(value); }
    void FromJsonValue(const Json::Value& value) override { CVNMTableObject::FromJsonValue(value); }
    // The entries, then the setting object, which the table base's copy
    // leaves as it is.
    using CVNMTableObject::Copy;
    virtual void Copy(const CVNM_EarthQuakeStageTable& other);

    // The first stage of that name in table order (exact text); null when
    // none.
    CVNM_EarthQuakeStage* GetEarthQuakeStage(const CString& name) const;
    // 1 to the number of entries; always true.
    bool GetStageID(std::vector<unsigned>& ids) const;

    CVNM_StageTableSetting m_Setting;
};
