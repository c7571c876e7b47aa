// The stored forms of a model in the project file and the cache file.
#include <algorithm>
#include <memory>
#include <utility>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "curveworks/archive/VnDigestFile.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnRecordStreams.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"

using vnrecord::SerializeList;
using vnrecord::SerializeValue;

namespace {

constexpr int kModelVersion = 13;
constexpr int kModelCacheVersion = 5;
constexpr int kShapeFindingBlockVersion = 2;

// The first model-archive version of each group of the model's own fields.
constexpr int kNamedValuesVersion = 2;
constexpr int kHostFieldsVersion = 3;
constexpr int kSelectSetsVersion = 4;
// The first cache version with the shape finding, and with the mode.
constexpr int kShapeFindingCacheVersion = 2;
constexpr int kCalcModeCacheVersion = 3;
// The first cache version that says whether its stage models are complete;
// those of an older cache count as incomplete, for the run that made them
// may have failed.
constexpr int kStageModelsCompleteCacheVersion = 4;
// The first cache version that says which design digest its stage models
// were made from; those of an older cache were made from a model unknown
// and are never solved before a recalculation.
constexpr int kStageModelsSourceCacheVersion = 5;
// The first shape-finding block version that holds the analysis stages.
constexpr int kShapeFindingStagesVersion = 2;

using record_fields::Field;

// A map of text lists: an int count (checked), then each key and its list
// in key order; a key read twice keeps its later list. Loading reads into
// the map as it is, keeping the keys the archive does not name.
struct MergedTextListMap {
    template <class Key>
    static void Archive(CArchive& ar, std::map<Key, std::vector<CString>>& entries) {
        if (ar.IsStoring()) {
            record_fields::ArchiveValue(ar, entries);
            return;
        }
        const int count = ReadStoredCount(ar);
        for (int i = 0; i < count; ++i) {
            Key key{};
            std::vector<CString> texts;
            record_fields::ArchiveValue(ar, key);
            record_fields::ArchiveValue(ar, texts);
            entries.insert_or_assign(std::move(key), std::move(texts));
        }
    }
};

// The same, loading into an emptied map.
struct ReplacedTextListMap {
    template <class Key>
    static void Archive(CArchive& ar, std::map<Key, std::vector<CString>>& entries) {
        if (!ar.IsStoring()) entries.clear();
        MergedTextListMap::Archive(ar, entries);
    }
};

// Each named value as its id, name and value.
struct NamedValueList {
    static void Archive(CArchive& ar, std::vector<CVNM_SynModel::NamedValue>& values) {
        SerializeList(ar, values, [](CArchive& archive, CVNM_SynModel::NamedValue& value) {
            SerializeValue(archive, value.m_nId);
            SerializeValue(archive, value.m_strName);
            SerializeValue(archive, value.m_dValue);
        });
    }
};

// Kept for the host while it writes: never carried from a file, and no
// part of the design that a digest compares.
struct HostText {
    static void Archive(CArchive& ar, CString& text) {
        CString stored = ar.IsStoring() && !VnDigestFile::IsDigesting(ar) ? text : CString();
        SerializeValue(ar, stored);
        if (ar.IsLoading()) text.Empty();
    }
};

// The model's own fields after its tables, each with the model-archive
// version that added it; one the stored version lacks keeps its value, but
// the selection sets, which loading always empties.
const auto& ModelOwnFields() {
    using M = CVNM_SynModel;
    static const auto table = record_fields::Fields(
        Field("m_mapCompNames", &M::m_mapCompNames).StoredAs<MergedTextListMap>(),
        Field("m_vecNamedValues", &M::m_vecNamedValues).StoredAs<NamedValueList>().Since(kNamedValuesVersion),
        Field("m_nHostSetting", &M::m_nHostSetting).Since(kHostFieldsVersion),
        Field("m_bHostSwitch1", &M::m_bHostSwitch1).Since(kHostFieldsVersion),
        Field("m_bHostSwitch2", &M::m_bHostSwitch2).Since(kHostFieldsVersion),
        Field("m_strHostText", &M::m_strHostText).StoredAs<HostText>().Since(kHostFieldsVersion),
        Field("m_mapSectionFormulas", &M::m_mapSectionFormulas)
            .StoredAs<ReplacedTextListMap>()
            .Since(kHostFieldsVersion),
        Field("m_mapSelectSets", &M::m_mapSelectSets).StoredAs<ReplacedTextListMap>().Since(kSelectSetsVersion, {}));
    return table;
}

// Each export setting with the model-archive version that added it; one
// the stored version lacks keeps its value.
const auto& ModelExportFields() {
    using M = CVNM_SynModel;
    static const auto table = record_fields::Fields(
        Field("m_bMidasBentupSteelbar", &M::m_bMidasBentupSteelbar).Since(5),
        Field("m_bMidasVerticalTendon", &M::m_bMidasVerticalTendon).Since(5),
        Field("m_bMidasShearStirrup", &M::m_bMidasShearStirrup).Since(5),
        Field("m_bMidasTorsionStirrup", &M::m_bMidasTorsionStirrup).Since(5),
        Field("m_bMidasTransformedEffectiveWidth", &M::m_bMidasTransformedEffectiveWidth).Since(5),
        Field("m_bMidasSrcUniformToGradientTemperature", &M::m_bMidasSrcUniformToGradientTemperature).Since(6),
        Field("m_bMidasLoadCombination", &M::m_bMidasLoadCombination).Since(7),
        Field("m_nMidasCsStiffnessScaleMethod", &M::m_nMidasCsStiffnessScaleMethod).Since(8),
        Field("m_bMidasExtraSwitch", &M::m_bMidasExtraSwitch).Since(9),
        Field("m_bMidasConstraintToGeneralLink", &M::m_bMidasConstraintToGeneralLink).Since(10),
        Field("m_bMidasArmToRigidLink", &M::m_bMidasArmToRigidLink).Since(11),
        Field("m_bMidasPmAuto", &M::m_bMidasPmAuto).Since(12), Field("m_dPmKPct", &M::m_dPmKPct).Since(12),
        Field("m_dPmKyX2", &M::m_dPmKyX2).Since(12), Field("m_dPmKzX2", &M::m_dPmKzX2).Since(12),
        Field("m_dPmKPcby", &M::m_dPmKPcby).Since(12), Field("m_dPmKPcbz", &M::m_dPmKPcbz).Since(12),
        Field("m_dPmKyt", &M::m_dPmKyt).Since(12), Field("m_dPmKyc", &M::m_dPmKyc).Since(12),
        Field("m_dPmKx", &M::m_dPmKx).Since(12),
        Field("m_bMidasCableStayedBridgeByVnStiffnessMethod", &M::m_bMidasCableStayedBridgeByVnStiffnessMethod)
            .Since(13));
    return table;
}

// The shape-found copy stores its table caches in the order of their keys.
std::vector<CVNMObject*> SortedByKey(std::vector<CVNMObject*> tables) {
    std::sort(tables.begin(), tables.end(),
              [](const CVNMObject* a, const CVNMObject* b) { return a->GetMgrName() < b->GetMgrName(); });
    return tables;
}

}  // namespace

std::vector<CVNMObject*> CVNM_SynModel::Tables() {
    return {&m_Basic,          &m_SynModelGeneral,      &m_CtrlLineTable,   &m_Water,          &m_Geology,
            &m_DrillHole,      &m_PierAbut,             &m_Material,        &m_TendonMaterial, &m_SectionTable,
            &m_ComponentTable, &m_SteelTable,           &m_TendonTable,     &m_ConsStageDefineTable,
            &m_ConsStageTable, &m_Operation,            &m_EarthQuakeTable, &m_Impact,         &m_OverLoad,
            &m_QueryTable,     &m_ReportTable,          &m_BlockTable,      &m_RigidArmTable,  &m_Rib,
            &m_CompTemplateTable};
}

void CVNM_SynModel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const int version = SerializeVersion(ar, kModelVersion);
    if (ar.IsLoading() && version < 1) {
        // Reading on would take every later field from the wrong place.
        VnHostMessage(hostlink::kMessageError, "项目的模型数据的版本号错误，请使用最新的VarnelV4.0软件重试。");
        ThrowUnknownVersion(ar);
    }
    SerializeDesignModel(ar);
    SerializeTables(ar);
    SerializeOwnFields(ar, version);
    SerializeExportSettings(ar, version);
    if (ar.IsLoading()) {
        SetRelationPointer();
        SetModifiedFlag(1);
    }
}

// A presence flag, then the object in the archive's object form.
void CVNM_SynModel::SerializeDesignModel(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << (m_pModel ? 1 : 0);
        if (m_pModel)
            ar.WriteObject(m_pModel);
        else
            VnHostMessage(hostlink::kMessageError, "项目的模型数据为空，请使用最新的VarnelV4.0软件重试。");
        return;
    }
    delete std::exchange(m_pModel, nullptr);
    int present = 0;
    ar >> present;
    if (present != 0) {
        std::unique_ptr<CObject> object(ar.ReadOwnedObject(RUNTIME_CLASS(CVND_SynModel)));
        m_pModel = static_cast<CVND_SynModel*>(object.release());
    }
    if (!m_pModel) {
        VnHostMessage(hostlink::kMessageError, "项目的模型数据竟然为空，已自动补充综合分析模型数据");
        m_pModel = new CVND_SynModel;
    }
}

// The analysis stages are generated, so they live in the cache only.
void CVNM_SynModel::SerializeTables(CArchive& ar) {
    for (CVNMObject* table : Tables()) {
        if (table == &m_ConsStageTable) continue;
        table->Serialize(ar);
        if (ar.IsLoading())
            VnHostMessage(hostlink::kMessageDetail, "加载 %s:%s完成", GetName().GetString(),
                          table->GetMgrName().GetString());
    }
}

void CVNM_SynModel::SerializeOwnFields(CArchive& ar, int version) {
    record_fields::ArchiveFieldsInPlace(ar, *this, ModelOwnFields(), version);
}

void CVNM_SynModel::SerializeExportSettings(CArchive& ar, int version) {
    record_fields::ArchiveFieldsInPlace(ar, *this, ModelExportFields(), version);
}

// The finite-element models as a counted list, each entry a present flag and
// the model's record. The list is read whole before it replaces the models
// held, so a damaged one leaves them as they were.
void CVNM_SynModel::SerializeFemModels(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecFemModel.size());
        for (CVNF_Model* model : m_vecFemModel) {
            ar << static_cast<int>(model ? 1 : 0);
            if (model) model->Serialize(ar);
        }
        return;
    }
    std::vector<std::unique_ptr<CVNF_Model>> models;
    const int count = ReadStoredCount(ar);
    for (int entry = 0; entry < count; ++entry) {
        int present = 0;
        ar >> present;
        if (present == 0) continue;
        auto model = std::make_unique<CVNF_Model>();
        model->Serialize(ar);
        models.push_back(std::move(model));
    }
    clear_vnf_model();
    for (auto& model : models) m_vecFemModel.push_back(model.release());
}

void CVNM_SynModel::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    const int version = SerializeVersion(ar, kModelCacheVersion);
    SerializeFemModels(ar);
    m_ConsStageTable.Serialize(ar);
    for (CVNMObject* table : Tables()) table->SerializeCacheData(ar);
    if (version >= kShapeFindingCacheVersion) {
        SerializeValue(ar, m_nMainCableShapeFindingStatus);
        SerializeMainCableShapeFindingModel(ar);
    }
    if (version >= kCalcModeCacheVersion) SerializeValue(ar, m_nCalcMode);
    if (version >= kStageModelsCompleteCacheVersion) {
        // Stage models of a model changed since they were made belong to
        // the model as it was: they are stored as incomplete.
        bool complete = m_bStageModelsComplete && GetModifiedFlag() == 0;
        SerializeValue(ar, complete);
        if (ar.IsLoading()) m_bStageModelsComplete = complete;
    } else if (ar.IsLoading()) {
        m_bStageModelsComplete = false;
    }
    if (version >= kStageModelsSourceCacheVersion) {
        bool stamped = m_nStageModelsSource.has_value();
        ULONGLONG source = m_nStageModelsSource.value_or(0);
        SerializeValue(ar, stamped);
        SerializeValue(ar, source);
        if (ar.IsLoading()) m_nStageModelsSource = stamped ? std::optional<std::uint64_t>(source) : std::nullopt;
    } else if (ar.IsLoading()) {
        m_nStageModelsSource.reset();
    }
    if (ar.IsStoring()) return;
    SetRelationPointer();
    // A restored model with its stage models counts as calculated, and the
    // query functions may answer from its cache.
    if (m_vecFemModel.empty() || m_ConsStageTable.empty()) return;
    RefreshComponentLineCaches();
    SetModifiedFlag(0);
    m_QueryTable.m_QueryCache.intial(this);
}

void CVNM_SynModel::SerializeMainCableShapeFindingModel(CArchive& ar) {
    const int version = SerializeVersion(ar, kShapeFindingBlockVersion);
    bool present = m_pMainCableShapeFindingModel != nullptr;
    SerializeValue(ar, present);
    if (!present) return;
    if (ar.IsStoring()) {
        CVNM_SynModel& copy = *m_pMainCableShapeFindingModel;
        copy.Serialize(ar);
        copy.SerializeFemModels(ar);
        copy.m_ConsStageTable.Serialize(ar);
        for (CVNMObject* table : SortedByKey(copy.Tables())) table->SerializeCacheData(ar);
        return;
    }
    // The copy is read whole before it replaces the one held, so a damaged
    // block leaves the model's copy and status as they were.
    const int status = m_nMainCableShapeFindingStatus;
    m_nMainCableShapeFindingStatus = -1;
    auto copy = std::make_unique<CVNM_SynModel>();
    copy->SetParent(GetParent());
    try {
        copy->Serialize(ar);
        copy->SerializeFemModels(ar);
        if (version >= kShapeFindingStagesVersion) copy->m_ConsStageTable.Serialize(ar);
        for (CVNMObject* table : SortedByKey(copy->Tables())) table->SerializeCacheData(ar);
    } catch (...) {
        m_nMainCableShapeFindingStatus = status;
        throw;
    }
    copy->SetRelationPointer();
    copy->SetModifiedFlag(0);
    delete std::exchange(m_pMainCableShapeFindingModel, copy.release());
    m_nMainCableShapeFindingStatus = status;
}

std::uint64_t CVNM_SynModel::GetDesignDigest() const {
    // Storing reads the model and changes nothing of it.
    VnDigestFile digest;
    {
        CArchive ar(&digest, CArchive::store);
        const_cast<CVNM_SynModel*>(this)->Serialize(ar);
        ar.Close();
    }
    return digest.GetDigest();
}

bool CVNM_SynModel::AreStageModelsCurrent() const {
    return m_bStageModelsComplete && m_nStageModelsSource && *m_nStageModelsSource == GetDesignDigest();
}
