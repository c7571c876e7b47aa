// The stored forms of a section template: the project archive and JSON.
#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/section/subsection/SubSectionJsonList.h"

namespace {

constexpr int kSectionArchiveVersion = 9;
// The first stored form held the user-given properties as numbers.
constexpr int kSectionArchiveNumericPropertyVersion = 1;

// Per entry a key and a text map; a key held already takes the stored map.
template <class Key>
void SerializeKeyedTextMaps(CArchive& ar, std::map<Key, CVND_Section::TextMap>& maps) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(maps.size());
        for (auto& [key, map] : maps) {
            Key stored = key;
            SerializeField(ar, stored);
            SerializeTextMap(ar, map);
        }
        return;
    }
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        Key key{};
        SerializeField(ar, key);
        SerializeTextMap(ar, maps[key]);
    }
}

}  // namespace

void CVND_Section::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionArchiveVersion);
    SerializeRecords(ar);
    SerializeField(ar, m_nId);
    SerializePropertyMap(ar, version);
    SerializeField(ar, m_nSectionKind);
    SerializeLater(ar, version);
}

// The lists every stored version holds, up to the fibre cloth.
void CVND_Section::SerializeRecords(CArchive& ar) {
    SerializeFields(ar, m_VarList, m_PosVarList);
    SerializeObjectList(ar, m_vecSubSection);
    SerializeFields(ar, m_Basic, m_vecSeat, m_vecAnchorPoint, m_vecSteelReferPoint, m_vecStressPoint, m_vecValidWidth,
                    m_vecSubSectionInstall, m_Script);
    SerializeObjectList(ar, m_vecRib);
    SerializeFields(ar, m_Torsion, m_vecObliqueSteelPlate, m_vecFiberCloth);
}

void CVND_Section::SerializePropertyMap(CArchive& ar, int version) {
    if (ar.IsLoading() && version == kSectionArchiveNumericPropertyVersion) {
        LoadNumericTextMap(ar, m_mapProperty);
    } else {
        SerializeTextMap(ar, m_mapProperty);
    }
}

// The fields added by later versions; a field not stored keeps its value.
void CVND_Section::SerializeLater(CArchive& ar, int version) {
    if (version >= 3) SerializeField(ar, m_vecIsotherm);
    if (version >= 4) SerializeField(ar, m_vecPastedSection);
    if (version >= 5) SerializeField(ar, m_vecCorrugatedSteelWeb);
    if (version >= 6) SerializeField(ar, m_bCorrugatedWebSection);
    if (version >= 7) SerializeField(ar, m_vecConsPoint);
    if (version >= 8) SerializeKeyedTextMaps(ar, m_mapIdTexts);
    if (version >= 9) SerializeKeyedTextMaps(ar, m_mapNameTexts);
}

void CVND_Section::ToJsonValue(Json::Value& value) const {
    RecordList2JsonOrNull(value["m_VarList"], m_VarList);
    SubSectionList2Json(value["m_vecSubSection"], m_vecSubSection);
    m_Basic.ToJsonValue(value["m_Basic"]);
    RecordList2JsonOrNull(value["m_vecSeat"], m_vecSeat);
    RecordList2JsonOrNull(value["m_vecAnchorPoint"], m_vecAnchorPoint);
    RecordList2JsonOrNull(value["m_vecSteelReferPoint"], m_vecSteelReferPoint);
    RecordList2JsonOrNull(value["m_vecStressPoint"], m_vecStressPoint);
    RecordList2JsonOrNull(value["m_vecValidWidth"], m_vecValidWidth);
    m_Torsion.ToJsonValue(value["m_Torsion"]);
}

void CVND_Section::FromJsonValue(const Json::Value& value) {
    Json2RecordList(value["m_VarList"], m_VarList);
    Json2SubSectionList(value["m_vecSubSection"], m_vecSubSection);
    m_Basic.FromJsonValue(value["m_Basic"]);
    Json2RecordList(value["m_vecSeat"], m_vecSeat);
    Json2RecordList(value["m_vecAnchorPoint"], m_vecAnchorPoint);
    Json2RecordList(value["m_vecSteelReferPoint"], m_vecSteelReferPoint);
    Json2RecordList(value["m_vecStressPoint"], m_vecStressPoint);
    // Each effective-width definition keeps what its entry holds.
    Json2RecordList(value["m_vecValidWidth"], m_vecValidWidth);
    // Files written before the torsion data had a JSON form keep what is held.
    if (value.isMember("m_Torsion")) m_Torsion.FromJsonValue(value["m_Torsion"]);
}
