// The stored forms and the copy of the tendon table, from its field table,
// and its quantities: the materials in use, the query rows and the weights.
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanMat.h"

const int CVNM_TendonTable::m_sVersion = 1;

// m_mapCopyPathNames is left out because it is never archived; Copy fills it by a call of its own.
const auto& CVNM_TendonTable::FieldTable() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_TendonRefManager", &CVNM_TendonTable::m_TendonRefManager));
    return table;
}

// The order base table, version, fields is the stored layout, so loading depends on it staying as
// it is.
void CVNM_TendonTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
    if (!ar.IsStoring()) UnifyName();
}

void CVNM_TendonTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    steel_entry_forms::SerializeTableCacheEnd(ar);
}

void CVNM_TendonTable::Copy(const CVNMObject& other) {
    CVNMTableObject::Copy(other);
    const auto* source = dynamic_cast<const CVNM_TendonTable*>(&other);
    // A source of another type, or the table itself, gets no further than the base copy.
    if (!source || source == this) return;
    record_fields::CopyFields(*this, *source, FieldTable());
    // The names are taken now because PostCopy is given no source and has just this map to work
    // from.
    m_mapCopyPathNames = steel_entry_forms::EntryNamesByPath(*source);
}

// Must run after Copy, whose path map it reads. Without a model there is no path to replace, and
// the manager keeps the one it has.
void CVNM_TendonTable::PostCopy() {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    m_TendonRefManager.ReplacePath(model->GetPath(), m_mapCopyPathNames, steel_entry_forms::RelinkEntries(*this));
}

// Both the vertical bends and the vertical tendons feed one map, so a steel used by both appears
// once. Entries marked invalid are counted too, unlike in the query rows and the weights.
void CVNM_TendonTable::GetUsedMaterialInfo(std::map<unsigned, CString>& used) const {
    used.clear();
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    const auto add = [&](unsigned id) {
        CVND_TendonMaterial material;
        if (!model->m_TendonMaterial.FindTendonMaterial(id, material)) return;
        // The key is the id of the steel the tendon material refers to, not the id looked up. If
        // tendon materials 5 and 8 both refer to steel 2, the map gets the single key 2.
        used[material.m_MatRef.m_nID] = material.m_MatRef.m_strName;
    };
    for (int position = 0; position < size(); ++position) {
        const CVNM_Tendon* entry = EntryAt(position);
        if (!entry) continue;
        if (entry->GetTendon())
            for (const CVnTendonWan& bend : entry->GetTendon()->GetWan(0)) add(bend.GetMaterial().m_nID);
        if (entry->FindVerTendon())
            for (const CVnVerticalTendonItem& item : entry->FindVerTendon()->m_vecItem) add(item.m_Material.m_nID);
    }
}

namespace {

// The weight per length that GetSteelWeight takes: the strand's area (mm²)
// times the steel's unit weight. False, with a warning, for a material
// whose steel the design code does not give: such tendons weigh nothing
// rather than a made-up figure.
bool TendonTableWeightFactor(const CVND_TendonMaterial& material, double& factor) {
    const CCGuiFanMatPreSteel* steel = material.GetGuiFanMatPreSteel();
    if (steel) {
        // An area of 140 with a unit weight of 78.5 gives 140 × 78.5 × 1e-6 = 0.01099.
        factor = steel->m_dArea * steel->m_dGamma * 1e-6;
        return true;
    }
    vn_print_info(hostlink::kMessageWarning, "钢束材料[%s]没有规范预应力钢材数据，其重量按0计",
                  material.m_NameID.m_strName.GetString());
    factor = 0;
    return false;
}

// kg of the shape's tendons: strands × weight (kN) × 1000 / 9.8.
double TendonTableShapeWeight(const OneTendonShape& shape, int strands, double factor) {
    // With 7 strands, a steel weight of 0.098 and a tendon count of 2, this gives 7 × 0.196 × 1000
    // / 9.8 = 140 kg.
    return strands * (shape.GetSteelWeight(factor) * shape.m_nTendonCount) * 1000 / 9.8;
}

}  // namespace

int CVNM_TendonTable::GetTendonQueryInfo(std::vector<OneTendonQueryInfo>& rows, const CString& entryName) const {
    rows.clear();
    CVNM_SynModel* model = GetModel();
    for (int position = 0; position < size(); ++position) {
        const CVNM_Tendon* entry = EntryAt(position);
        if (!entry || !entry->GetTendon() || entry->m_bInvalid) continue;
        if (!entryName.IsEmpty() && entry->GetName() != entryName) continue;
        std::vector<OneTendonShape> shapes;
        entry->GetTendon()->GetTendonGroupShapeByType(CString(), shapes, 0);
        // Caches the factor by material name, unknown ones included, so that the warning for a
        // missing design steel comes once per material and entry and not once per shape.
        std::map<CString, std::pair<bool, double>> factors;
        for (const OneTendonShape& shape : shapes) {
            // The row joins the result before its material is looked up, so a shape whose material
            // the model lacks still has a row with its names, count and length. The reference
            // stays valid because nothing more is added to the vector during this pass.
            OneTendonQueryInfo& row = rows.emplace_back();
            row.m_nID = shape.m_nInstanceID;
            row.m_strComponent = entry->GetName();
            row.m_strSWName = shape.m_strSWName;
            row.m_strName = shape.m_strName;
            row.m_strMatName = shape.m_strMatName;
            row.m_nMatID = shape.m_nMatID;
            row.m_nTendonCount = shape.m_nTendonCount;
            // A shape length of 12500 is reported as 12.5.
            row.m_dLength = shape.GetLength() * 0.001;
            CVND_TendonMaterial material;
            if (!model || !model->m_TendonMaterial.FindTendonMaterial(shape.m_strMatName, material)) continue;
            material.SetModel(model);
            auto factor = factors.find(shape.m_strMatName);
            if (factor == factors.end()) {
                double value = 0;
                const bool known = TendonTableWeightFactor(material, value);
                factor = factors.emplace(shape.m_strMatName, std::make_pair(known, value)).first;
            }
            row.m_nStrandCount = material.m_nStrandNum;
            row.m_strRefMatName = material.m_MatRef.m_strName;
            row.m_strGuiFanMatName = material.GetGuiFanMatName();
            // The stored flag, not the factor's value, decides here: a material without design
            // steel gets weight 0 while its names and strand count are still filled in.
            row.m_dWeight = factor->second.first ? TendonTableShapeWeight(shape, row.m_nStrandCount, factor->second.second) : 0;
        }
    }
    return 1;
}

double CVNM_TendonTable::GetTendonWeight(const CString& materialName, const CString& entryName) const {
    CVNM_SynModel* model = GetModel();
    CVND_TendonMaterial material;
    if (!model || !model->m_TendonMaterial.FindTendonMaterial(materialName, material)) return 0;
    material.SetModel(model);
    double factor = 0;
    // Stops before any shapes are gathered, since without a design steel they would all weigh
    // nothing.
    if (!TendonTableWeightFactor(material, factor)) return 0;
    std::vector<OneTendonShape> shapes;
    GetTendonGroupShapeByType(materialName, shapes, entryName);
    double weight = 0;
    // All these shapes were asked for by the one material name, so a single factor and strand
    // count serve the whole sum.
    for (const OneTendonShape& shape : shapes) weight += TendonTableShapeWeight(shape, material.m_nStrandNum, factor);
    return weight;
}
