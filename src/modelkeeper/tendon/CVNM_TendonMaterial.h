#pragma once
// The model's tendon materials, its child "m_TendonMaterial": an ordered list
// of records held by value, filled from the application's defaults file at
// the first recalculation of a model without any. Tendons, their items and
// the section tendons refer to a record by its name or its id.
#include <vector>

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"

class CVNM_TendonMaterial : public CVNMObject {
    DECLARE_SERIAL(CVNM_TendonMaterial)

public:
    CVNM_TendonMaterial() = default;
    ~CVNM_TendonMaterial() override = default;

    // After the object header: version 1, the count and each record. A
    // count that no table reaches raises the archive's error.
    void Serialize(CArchive& ar) override;
    // The base cache header followed by the int 1.
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    void SetRelationPointer() override;
    // An empty table of a model with prestressing steel takes the rows of
    // "Strandpad/TendonMaterial.csv" in the application folder.
    void Init() override;
    // The JSON form carries no tendon materials.
    void ToJsonValue(Json::Value& value) const override { (void)value; }
    void FromJsonValue(const Json::Value& value) override { (void)value; }

    const std::vector<CVND_TendonMaterial>& GetTendonMaterial() const { return m_vecMaterial; }
    // A copy of the first record of that own name (or id) and 1; 0, the
    // output left as it was, when there is none.
    int FindTendonMaterial(const CString& name, CVND_TendonMaterial& material) const;
    int FindTendonMaterial(unsigned id, CVND_TendonMaterial& material) const;
    // Appends the records whose names the table does not hold yet.
    void AddTendonMaterial(const std::vector<CVND_TendonMaterial>& materials);
    // Each record in the place of the table's record of its name, else
    // appended: a model script's materials replace what was there.
    void PutTendonMaterial(const std::vector<CVND_TendonMaterial>& materials);
    void SetTendonMaterial(const std::vector<CVND_TendonMaterial>& materials);
    // Gives the records without an id one, then lets each prepare its cache.
    void PrepareCacheData();
    // Every record's relaxation factor; the factor 0.07 (of the code of 1985)
    // is 0.045 and 0.07 for wires and strands, 0.035 and 0.05 for bars,
    // over-tensioned or not, for records whose steel the design code knows.
    void SetSFactor(double factor);
    // Reports each record's missing steel and implausible values.
    void Check() const;
    // The referenced steel's id from its name, else its name from its id.
    void UpdateMatIDName();

    static unsigned GenIDNext();

    std::vector<CVND_TendonMaterial> m_vecMaterial;

private:
    void ResetMaxMatID();
    void GiveRecordsTheModel();
    void SetRecordSFactor(CVND_TendonMaterial& material, double factor) const;

    // Shared by every model of the process; the next new id follows it.
    static unsigned s_maxMatID;
};
