#include "modelkeeper/model/tables/CVNM_GlobalDrawSetting.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_GlobalDrawSetting, CVNMObject, 1)

namespace {

constexpr int kDataVersion = 2;
constexpr int kSettingVersion = 3;
// The first version with the cycle-dialog record, and with the map.
constexpr int kCycleDialogVersion = 2;
constexpr int kCycleDialogMapVersion = 3;
// Item 21 of the values joined the record with its second version.
constexpr int kValueOfVersion2 = 21;

template <class Value>
void Exchange(CArchive& ar, Value& value) {
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// A key read twice keeps its later record.
void SerializeCycleDialogMap(CArchive& ar, std::map<CString, CVND_ConsStageCycleDlg_Setting>& entries) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(entries.size());
        for (auto& [key, setting] : entries) {
            ar << key;
            setting.Serialize(ar);
        }
        return;
    }
    entries.clear();
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key;
        ar >> key;
        CVND_ConsStageCycleDlg_Setting setting;
        setting.Serialize(ar);
        entries.insert_or_assign(std::move(key), std::move(setting));
    }
}

}  // namespace

GlobalDrawSettingData::GlobalDrawSettingData() {
    const int head[] = {1, 1, 1, 1, 1, 254};
    const int values[] = {251, 1, 4, 6, 1, 251, 0, 0, 0, 0, 0, 3, 102, 172, 1, 1, 1, 4, 1, 3, 256, 0, 256};
    const double numbers[] = {0, 0, 0, 0, 0, 0, 0, 0.2};
    std::copy(std::begin(head), std::end(head), m_nHead);
    std::copy(std::begin(values), std::end(values), m_nValue);
    std::copy(std::begin(numbers), std::end(numbers), m_dNumber);
    std::fill(std::begin(m_bFlag), std::end(m_bFlag), false);
}

void GlobalDrawSettingData::Serialize(CArchive& ar) {
    int version = kDataVersion;
    Exchange(ar, version);
    if (version != 1 && version != kDataVersion) ThrowUnknownVersion(ar);
    Exchange(ar, m_strHead);
    for (int& head : m_nHead) Exchange(ar, head);
    Exchange(ar, m_bHead);
    for (int i = 0; i <= 10; ++i) Exchange(ar, m_nValue[i]);
    for (int i = 12; i <= 22; ++i) {
        if (i == kValueOfVersion2 && version < 2) continue;
        Exchange(ar, m_nValue[i]);
    }
    for (double& number : m_dNumber) Exchange(ar, number);
    for (bool& flag : m_bFlag) Exchange(ar, flag);
    Exchange(ar, m_strTail);
    Exchange(ar, m_nValue[11]);
    Exchange(ar, m_nTail);
}

CVNM_GlobalDrawSetting::CVNM_GlobalDrawSetting() {
    m_Basic.AttachTo(this);
    m_QueryGlobalSet.Init(this);
}

void CVNM_GlobalDrawSetting::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const int version = SerializeVersion(ar, kSettingVersion);
    if (version < 1 || version > kSettingVersion) ThrowUnknownVersion(ar);
    m_Basic.Serialize(ar);
    m_Data.Serialize(ar);
    m_StageSetting.Serialize(ar);
    m_ConsStageSetting.Serialize(ar);
    m_OperStageSetting.Serialize(ar);
    m_EarthStageSetting.Serialize(ar);
    m_ImpactStageSetting.Serialize(ar);
    m_OverLoadStageSetting.Serialize(ar);
    m_QueryGlobalSet.Serialize(ar);
    if (version >= kCycleDialogVersion) m_ConsStageCycleDlgSetting.Serialize(ar);
    if (version >= kCycleDialogMapVersion) SerializeCycleDialogMap(ar, m_mapConsStageCycleDlgSetting);
}

void CVNM_GlobalDrawSetting::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_GlobalDrawSetting))) return;
    const auto& setting = static_cast<const CVNM_GlobalDrawSetting&>(other);
    m_Basic.Copy(setting.m_Basic);
    m_Data = setting.m_Data;
    m_StageSetting = setting.m_StageSetting;
    m_ConsStageSetting = setting.m_ConsStageSetting;
    m_OperStageSetting = setting.m_OperStageSetting;
    m_EarthStageSetting = setting.m_EarthStageSetting;
    m_ImpactStageSetting = setting.m_ImpactStageSetting;
    m_OverLoadStageSetting = setting.m_OverLoadStageSetting;
}
