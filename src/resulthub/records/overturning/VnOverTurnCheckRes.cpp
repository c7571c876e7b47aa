// The block form and the report of a body's overturning check and of the
// stage block that holds the bodies.
#include "resulthub/records/overturning/VnOverTurnCheckRes.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/KeyedBlockMaps.h"

namespace VnData {

namespace {

// The piers print their supports with both lever arms.
constexpr int kPierPrintBothArms = 2;
constexpr const char* kTurningDirectionNames[] = {"向左翻转", "向右翻转"};

const auto& CheckedBodyFields() {
    using record_fields::Field;
    using Body = VnOverTurnCheckResOne;
    static const auto table =
        record_fields::Fields(Field("m_strBodyName", &Body::m_strBodyName), Field("m_mapResult", &Body::m_mapResult),
                              Field("m_vecPier", &Body::m_vecPier), Field("m_mapNamedForce", &Body::m_mapNamedForce));
    return table;
}

}  // namespace

void VnOverTurnCheckResOne::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, CheckedBodyFields());
}

bool VnOverTurnCheckResOne::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, CheckedBodyFields());
}

void VnOverTurnCheckResOne::Print() const {
    VnPrint("<计算数据>\n");
    for (const VnPier& pier : m_vecPier) {
        VnPrint("<墩 名称=\"%s\">\n", pier.m_strName.GetString());
        pier.Print(kPierPrintBothArms);
        VnPrint("</墩>\n");
    }
    VnPrint("</计算数据>\n");
    VnPrint("<计算结果>\n");
    for (std::size_t side = 0; side < m_mapResult.size(); ++side) {
        VnPrint("<%s>\n", kTurningDirectionNames[side]);
        for (const auto& [id, result] : m_mapResult[side]) {
            VnPrint("<支座 ID=\"%d\" 类型=\"%s\" 稳定效应=\"%.9G\" 失稳效应=\"%.9G\" 稳定系数=\"%G\" />\n", id,
                    id < 0 ? "连接单元" : "支座", result.m_dStable, result.m_dOverturn, result.m_dFactor);
        }
        VnPrint("</%s>\n", kTurningDirectionNames[side]);
    }
    VnPrint("</计算结果>\n");
}

void VnOverTurnCheckRes::Write(CVnBlockFile* file) const { WriteList(file, m_vecBody); }

void VnOverTurnCheckRes::Read(CVnBlockFile* file) {
    if (!ReadList(file, m_vecBody)) file->MarkFailed();
}

void VnOverTurnCheckRes::Print() const {
    for (const VnOverTurnCheckResOne& body : m_vecBody) {
        VnPrint("<倾覆体 名称=\"%s\">\n", body.m_strBodyName.GetString());
        body.Print();
        VnPrint("</倾覆体>\n");
    }
}

const VnOverTurnCheckResOne* VnOverTurnCheckRes::Find(const CString& body) const {
    for (const VnOverTurnCheckResOne& one : m_vecBody) {
        if (one.m_strBodyName == body) return &one;
    }
    return nullptr;
}

}  // namespace VnData
