#include "modelkeeper/loads/liveload/CVND_TransLoadMission.h"

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/macro/ModelScript.h"

namespace {

// Storing writes the newest version. Loading takes 1 to newest; any other
// version, newer ones included, is reported in the record's own words before
// the archive's error is raised, so that the failed open names its cause.
int TransLoadVersion(CArchive& ar, int newest, const char* message) {
    if (ar.IsStoring()) return SerializeVersion(ar, newest);
    int stored = 0;
    ar >> stored;
    if (stored < 1 || stored > newest) {
        VnHostMessage(hostlink::kMessageError, "%s", message);
        ThrowUnknownVersion(ar);
    }
    return stored;
}

// A row's kind: archived as a text, in the JSON form a string, an absent
// one read as empty.
struct KindText {
    static void Archive(CArchive& ar, std::string& kind) {
        CString stored(kind);
        record_fields::ArchiveValue(ar, stored);
        if (!ar.IsStoring()) kind = stored.str();
    }
    static void WriteJson(Json::Value& value, const std::string& kind) { value = kind; }
    static void ReadJson(const Json::Value& value, std::string& kind) { kind = value.asString(); }
};

// The crowd-load switch: archived as an int, in the JSON form written as
// the int and read as a flag, 1 or 0.
struct SwitchFlag {
    static void Archive(CArchive& ar, int& flag) { record_fields::ArchiveValue(ar, flag); }
    static void WriteJson(Json::Value& value, int flag) { value = flag; }
    static void ReadJson(const Json::Value& value, int& flag) { flag = value.asBool() ? 1 : 0; }
};

// The live load's points: a count, then each point's x and y.
struct PlanPoints {
    static void Archive(CArchive& ar, std::vector<CDblPoint>& points) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(points.size());
        } else {
            points.resize(static_cast<size_t>(ReadStoredCount(ar)));
        }
        for (CDblPoint& point : points) SerializeDblPoint(ar, point);
    }
};

using record_fields::Field;
using record_fields::Fields;

// Every field in the JSON form, a missing key read as 0 or empty.
const auto& DeckLayoutFields() {
    using Row = DeckLayoutData;
    static const auto table = Fields(Field("m_type", &Row::m_type).StoredAs<KindText>().AbsentReadsNull(),
                                     Field("m_width", &Row::m_width).AbsentReadsNull(),
                                     Field("m_car_count", &Row::m_car_count).AbsentReadsNull(),
                                     Field("m_dead_load", &Row::m_dead_load).AbsentReadsNull(),
                                     Field("m_isManren", &Row::m_isManren).StoredAs<SwitchFlag>().AbsentReadsNull());
    return table;
}

// The factor came with version 2; an older load takes 1.
const auto& LiveLoadFields() {
    using Load = CTranLoadLiveLoad;
    static const auto table =
        Fields(Field("m_nLoadCode", &Load::m_nLoadCode), Field("m_vecPoint", &Load::m_vecPoint).StoredAs<PlanPoints>(),
               Field("m_vecDeckLayout", &Load::m_vecDeckLayout), Field("m_dValue", &Load::m_dValue),
               Field("m_nValue", &Load::m_nValue), Field("m_dFactor", &Load::m_dFactor).Since(2, 1.0));
    return table;
}

const auto& GMFields() {
    using Params = GMDistributionParams;
    static const auto table =
        Fields(Field("m_nGMKind", &Params::m_nGMKind), Field("m_dGM1", &Params::m_dGM1),
               Field("m_dGM2", &Params::m_dGM2), Field("m_dGM3", &Params::m_dGM3), Field("m_dGM4", &Params::m_dGM4),
               Field("m_dGM5", &Params::m_dGM5), Field("m_dGM6", &Params::m_dGM6), Field("m_dGM7", &Params::m_dGM7),
               Field("m_dGM8", &Params::m_dGM8), Field("m_dGM9", &Params::m_dGM9), Field("m_dGM10", &Params::m_dGM10));
    return table;
}

struct GMArchive {
    static void Archive(CArchive& ar, GMDistributionParams& params) {
        record_fields::ArchiveFieldsInPlace(ar, params, GMFields());
    }
};

// The archive's fields before the place where version 1 held the third
// eccentric value and version 2 holds the first two.
const auto& MissionHeadFields() {
    using Mission = CVND_TransLoadMission;
    static const auto table = Fields(
        Field("m_dPlateValue1", &Mission::m_dPlateValue1), Field("m_dPlateValue2", &Mission::m_dPlateValue2),
        Field("m_dEccValue1", &Mission::m_dEccValue1).Since(2), Field("m_dEccValue2", &Mission::m_dEccValue2).Since(2));
    return table;
}

// The rest, the third eccentric list added by version 2. The tables, the
// script value and the third eccentric value are not stored at version 2.
const auto& MissionTailFields() {
    using Mission = CVND_TransLoadMission;
    static const auto table = Fields(
        Field("m_nMethod", &Mission::m_nMethod), Field("m_strName", &Mission::m_strName),
        Field("m_dNumber1", &Mission::m_dNumber1), Field("m_dNumber2", &Mission::m_dNumber2),
        Field("m_vecLeverData", &Mission::m_vecLeverData), Field("m_vecEccData1", &Mission::m_vecEccData1),
        Field("m_vecEccData2", &Mission::m_vecEccData2), Field("m_vecEccData3", &Mission::m_vecEccData3).Since(2),
        Field("m_vecPlateData1", &Mission::m_vecPlateData1), Field("m_vecPlateData2", &Mission::m_vecPlateData2),
        Field("m_vecPlateData3", &Mission::m_vecPlateData3), Field("m_vecPlateData4", &Mission::m_vecPlateData4),
        Field("m_vecPlateData5", &Mission::m_vecPlateData5), Field("m_vecPlateData6", &Mission::m_vecPlateData6),
        Field("m_vecPlateData7", &Mission::m_vecPlateData7), Field("m_vecPlateInt", &Mission::m_vecPlateInt),
        Field("m_vecList", &Mission::m_vecList), Field("m_GMParams", &Mission::m_GMParams).StoredAs<GMArchive>(),
        Field("m_LiveLoad", &Mission::m_LiveLoad));
    return table;
}

}  // namespace

DeckLayoutData::DeckLayoutData(const ModelScript::TL_DeckLayout& script)
    : m_type(script.m_strType),
      m_width(script.m_dWidth),
      m_car_count(script.m_nCarCount),
      m_dead_load(script.m_dDeadLoad),
      m_isManren(script.m_nManren) {}

void DeckLayoutData::Clear() {
    m_car_count = 2;
    m_isManren = 1;
}

void DeckLayoutData::Serialize(CArchive& ar) {
    TransLoadVersion(ar, 1, "读入桥面布置文件版本错误。");
    record_fields::ArchiveFieldsInPlace(ar, *this, DeckLayoutFields());
}

void DeckLayoutData::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, DeckLayoutFields());
}

void DeckLayoutData::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, DeckLayoutFields());
}

CTranLoadLiveLoad::CTranLoadLiveLoad(const ModelScript::TL_LoadInfo& script)
    : m_nLoadCode(script.m_nLoadCode), m_vecPoint(script.m_vecPoint), m_dValue(script.m_dValue),
      m_nValue(script.m_nValue) {
    for (const ModelScript::TL_DeckLayout& row : script.m_vecDeckLayout) m_vecDeckLayout.emplace_back(row);
}

void CTranLoadLiveLoad::Clear() {
    m_nLoadCode = 40001;
    m_vecPoint.clear();
    m_vecDeckLayout.clear();
    m_dValue = 0.0;
    m_nValue = 0;
}

void CTranLoadLiveLoad::Serialize(CArchive& ar) {
    const int version = TransLoadVersion(ar, 2, "读入影响线以及横向分布系数文件版本错误。");
    record_fields::ArchiveFieldsInPlace(ar, *this, LiveLoadFields(), version);
}

void CVND_TransLoadMission::Clear() {
    m_nMethod = 100;
    m_strName.Empty();
    m_dEccValue1 = 0.0;
    m_dEccValue2 = 0.4;
    m_dEccValue3 = 1.0;
    m_dPlateValue1 = 0.0;
    m_dPlateValue2 = 0.4;
    for (std::vector<double>* list : {&m_vecLeverData, &m_vecEccData1, &m_vecEccData2, &m_vecEccData3,
                                      &m_vecPlateData1, &m_vecPlateData2, &m_vecPlateData3, &m_vecPlateData4,
                                      &m_vecPlateData5, &m_vecPlateData6, &m_vecPlateData7, &m_vecList})
        list->clear();
    m_vecPlateInt.clear();
    m_vecTable1.clear();
    m_vecTable2.clear();
    m_LiveLoad.Clear();
}

void CVND_TransLoadMission::Serialize(CArchive& ar) {
    const int version = TransLoadVersion(ar, 2, "读入影响线以及横向分布系数文件版本错误。");
    record_fields::ArchiveFieldsInPlace(ar, *this, MissionHeadFields(), version);
    if (!ar.IsStoring() && version == 1) record_fields::ArchiveValue(ar, m_dEccValue3);
    record_fields::ArchiveFieldsInPlace(ar, *this, MissionTailFields(), version);
}
