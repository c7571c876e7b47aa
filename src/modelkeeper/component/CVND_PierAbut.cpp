#include "modelkeeper/component/CVND_PierAbut.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr double kPierAbutTolerance = 1e-6;
const char* const kDirections[] = {"正向", "负向", "双向"};

bool SameValue(double a, double b) { return IsSameDouble(a, b, kPierAbutTolerance); }

// The stored direction of a load is its index among the three words. A text
// that is none of them cannot be stored without changing it, so storing
// refuses it.
int DirectionIndex(const CVND_PierAbutLoad& load, CArchive& ar) {
    for (int index = 0; index < 3; ++index)
        if (load.m_strDirection == kDirections[index]) return index;
    VnHostMessage(hostlink::kMessageError, "墩台荷载\"%s\"的方向\"%s\"无效", static_cast<const char*>(load.m_strLoadName),
                  static_cast<const char*>(load.m_strDirection));
    AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    return 0;
}

void SerializeLoad(CArchive& ar, CVND_PierAbutLoad& load) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << load.m_strLoadName << load.m_strLoadType << DirectionIndex(load, ar);
        return;
    }
    int direction = 0;
    ar >> load.m_strLoadName >> load.m_strLoadType >> direction;
    load.m_strDirection = direction >= 0 && direction < 3 ? CString(kDirections[direction]) : CString();
}

void SerializeTemperature(CArchive& ar, CVND_PierAbutTemperature& temperature) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << temperature.m_dLinearExpansion << temperature.m_dIncreTempDiff << temperature.m_dDecreTempDiff
           << temperature.m_dShrinkCreepTemp;
    } else {
        ar >> temperature.m_dLinearExpansion >> temperature.m_dIncreTempDiff >> temperature.m_dDecreTempDiff >>
            temperature.m_dShrinkCreepTemp;
    }
}

template <class Record, class Serialize>
void SerializeList(CArchive& ar, std::vector<Record>& records, Serialize&& serialize) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(records.size());
    } else {
        records.resize(static_cast<size_t>(ReadStoredCount(ar)));
    }
    for (Record& record : records) serialize(record);
}

template <class Record>
bool SameList(const std::vector<Record>& a, const std::vector<Record>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].IsDataSame(b[i])) return false;
    return true;
}

bool SameLoad(const CVND_PierAbutLoad& a, const CVND_PierAbutLoad& b) {
    return a.m_strLoadName == b.m_strLoadName && a.m_strLoadType == b.m_strLoadType &&
           a.m_strDirection == b.m_strDirection;
}

bool SameTemperature(const CVND_PierAbutTemperature& a, const CVND_PierAbutTemperature& b) {
    return SameValue(a.m_dLinearExpansion, b.m_dLinearExpansion) && SameValue(a.m_dIncreTempDiff, b.m_dIncreTempDiff) &&
           SameValue(a.m_dDecreTempDiff, b.m_dDecreTempDiff) && SameValue(a.m_dShrinkCreepTemp, b.m_dShrinkCreepTemp);
}

template <class Record, class Export>
void ExportTable(CXmlFileWriter* writer, const CString& name, const std::vector<Record>& records, Export&& write) {
    writer->BeginElement(name + "表", false);
    for (const Record& record : records) {
        writer->BeginElement(name, true);
        write(record);
        writer->EndElement();
    }
    writer->EndElement();
}

}  // namespace

void CVND_PierAbut_Support::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strName << m_nKind << m_dHorizontalStiffness << m_id;
    } else {
        ar >> m_strName >> m_nKind >> m_dHorizontalStiffness >> m_id;
    }
}

bool CVND_PierAbut_Support::IsDataSame(const CVND_PierAbut_Support& other) const {
    return m_strName == other.m_strName && m_nKind == other.m_nKind &&
           SameValue(m_dHorizontalStiffness, other.m_dHorizontalStiffness) && m_id == other.m_id;
}

void CVND_PierAbut_Support::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("名称", m_strName);
    writer->WriteChoice("支座类型", m_nKind, "固定支座", "活动支座", "弹性支座");
    writer->WriteItem("水平刚度", m_dHorizontalStiffness);
}

void CVND_PierAbut_SuperStructHorLoad::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_nUnit;
        for (double load : m_dLoad) ar << load;
    } else {
        ar >> m_nUnit;
        for (double& load : m_dLoad) ar >> load;
    }
}

bool CVND_PierAbut_SuperStructHorLoad::IsDataSame(const CVND_PierAbut_SuperStructHorLoad& other) const {
    if (m_nUnit != other.m_nUnit) return false;
    for (int i = 0; i < 9; ++i)
        if (!SameValue(m_dLoad[i], other.m_dLoad[i])) return false;
    return true;
}

void CVND_PierAbut_SuperStructHorLoad::ExportXmlFile(CXmlFileWriter* writer) const {
    CString number;
    number.Format("%d", m_nUnit);
    writer->WriteItem("联号", number);
    for (int i = 0; i < 9; ++i) {
        CString name;
        name.Format("荷载%d", i + 1);
        writer->WriteItem(name, m_dLoad[i]);
    }
}

void CVND_PierAbut::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeList(ar, m_vecSupport, [&](CVND_PierAbut_Support& support) { support.Serialize(ar); });
    // The arrangements of the piers along the bridge.
    SerializeUnbuiltList(ar);
    SerializeList(ar, m_vecLoad, [&](CVND_PierAbutLoad& load) { SerializeLoad(ar, load); });
    SerializeList(ar, m_vecHorLoad, [&](CVND_PierAbut_SuperStructHorLoad& load) { load.Serialize(ar); });
    SerializeTemperature(ar, m_Temperature);
    if (ar.IsStoring()) {
        ar << m_bShrinkFirst << m_bMovableShare;
    } else {
        ar >> m_bShrinkFirst >> m_bMovableShare;
    }
}

bool CVND_PierAbut::IsDataSame(const CVND_PierAbut& other) const {
    if (!SameList(m_vecSupport, other.m_vecSupport) || m_vecLoad.size() != other.m_vecLoad.size() ||
        !SameList(m_vecHorLoad, other.m_vecHorLoad) || !SameTemperature(m_Temperature, other.m_Temperature) ||
        m_bShrinkFirst != other.m_bShrinkFirst || m_bMovableShare != other.m_bMovableShare)
        return false;
    for (size_t i = 0; i < m_vecLoad.size(); ++i)
        if (!SameLoad(m_vecLoad[i], other.m_vecLoad[i])) return false;
    return true;
}

void CVND_PierAbut::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->BeginElement("计算原则", false);
    writer->WriteFlag("先施加收缩徐变后施加升温温差", m_bShrinkFirst);
    writer->WriteFlag("活动支座参与其它水平荷载分配", m_bMovableShare);
    writer->EndElement();
    ExportTable(writer, "支座信息", m_vecSupport,
                [&](const CVND_PierAbut_Support& support) { support.ExportXmlFile(writer); });
    writer->BeginElement(CString("墩台布置") + "表", false);
    writer->EndElement();
    ExportTable(writer, "荷载1", m_vecLoad, [&](const CVND_PierAbutLoad& load) {
        writer->WriteItem("荷载名称", load.m_strLoadName);
        writer->WriteItem("荷载类型", load.m_strLoadType);
        const bool known = load.m_strDirection == kDirections[0] || load.m_strDirection == kDirections[1] ||
                           load.m_strDirection == kDirections[2];
        writer->WriteItem("荷载方向", known ? load.m_strDirection : CString("未知"));
    });
    ExportTable(writer, "荷载2", m_vecHorLoad,
                [&](const CVND_PierAbut_SuperStructHorLoad& load) { load.ExportXmlFile(writer); });
    writer->BeginElement("温度", true);
    writer->WriteItem("线膨胀系数", m_Temperature.m_dLinearExpansion);
    writer->WriteItem("升温温差", m_Temperature.m_dIncreTempDiff);
    writer->WriteItem("降温温差", m_Temperature.m_dDecreTempDiff);
    writer->WriteItem("收缩徐变等效降温", m_Temperature.m_dShrinkCreepTemp);
    writer->EndElement();
}
