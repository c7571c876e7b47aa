// The block forms and the report text of the piers and their supports.
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/overturning/OverTurnCheckRecords.h"

namespace VnData {

namespace {

// In the block's order.
const auto& PierSupportFields() {
    using record_fields::Field;
    using Support = VnSingleSupport;
    static const auto table = record_fields::Fields(
        Field("m_bElasticLink", &Support::m_bElasticLink), Field("m_nSupportID", &Support::m_nSupportID),
        Field("m_strName", &Support::m_strName), Field("m_mapOverturnForce", &Support::m_mapOverturnForce),
        Field("m_mapNamedForce", &Support::m_mapNamedForce), Field("m_dLever", &Support::m_dLever),
        Field("m_mapConcurrentLever", &Support::m_mapConcurrentLever),
        Field("m_mapStableForce", &Support::m_mapStableForce), Field("m_mapDeadForce", &Support::m_mapDeadForce),
        Field("m_mapLiveForce", &Support::m_mapLiveForce));
    return table;
}

const auto& PierFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_strName", &VnPier::m_strName), Field("m_vecSupport", &VnPier::m_vecSupport));
    return table;
}

double SupportValueOr0(const std::map<int, double>& values, int key) {
    const auto found = values.find(key);
    return found == values.end() ? 0.0 : found->second;
}

void PrintSupportConcurrent(const char* tag, const std::map<int, double>& forces, const std::map<int, double>& levers) {
    VnPrint("<%s>\n", tag);
    for (const auto& [id, force] : forces) {
        VnPrint("<支座 支座ID=\"%d\" 并发力=\"%G\" L=\"%G\"/>\n", id, force, SupportValueOr0(levers, id));
    }
    VnPrint("</%s>\n", tag);
}

}  // namespace

void VnSingleSupport::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, PierSupportFields());
}

// A name read again starts its forces afresh.
bool VnSingleSupport::Read(CVnBlockFile* file) {
    // A count the block cannot hold leaves the block itself unfailed.
    return record_fields::ReadBlockFields(file, *this, PierSupportFields());
}

void VnSingleSupport::Print(int mode) const {
    const char* name = m_strName.GetString();
    if (mode == 0) {
        // The support's own forces at its stabilising extreme and at its
        // overturning extreme turning to the right, about L2.
        VnPrint("<Support 名称=\"%s\" ID=\"%d\"  是否弹性连接=\"%d\" L=\"%G\" 稳定支座力=\"%G\" 失稳支座力=\"%G\">\n",
                name, m_nSupportID, m_bElasticLink, m_dLever[1], SupportValueOr0(m_mapStableForce, m_nSupportID),
                SupportValueOr0(m_mapOverturnForce[1], m_nSupportID));
    } else if (mode == 1) {
        VnPrint("<Support 名称=\"%s\" ID=\"%d\"  是否弹性连接=\"%d\" L=\"%G\">\n", name, m_nSupportID, m_bElasticLink,
                m_dLever[0]);
    } else {
        VnPrint("<Support 名称=\"%s\" ID=\"%d\"  是否弹性连接=\"%d\" 向左的力臂长度L1=\"%G\" 向右的力臂长度L2=\"%G\" >\n",
                name, m_nSupportID, m_bElasticLink, m_dLever[0], m_dLever[1]);
    }
    VnPrint("<单项支座力>\n");
    if (!m_mapDeadForce.empty()) {
        VnPrint("<恒载>\n");
        for (const auto& [loadCase, force] : m_mapDeadForce) {
            VnPrint("<工况 工况名称=\"%s\" 支座力=\"%G\"/>\n", loadCase.GetString(), force);
        }
        VnPrint("</恒载>\n");
    }
    if (!m_mapLiveForce.empty()) {
        VnPrint("<活载>\n");
        for (const auto& [id, force] : m_mapLiveForce) VnPrint("<MinID 支座ID=\"%d\" 并发力=\"%G\"/>\n", id, force);
        VnPrint("</活载>\n");
    }
    VnPrint("</单项支座力>\n");
    if (!m_mapOverturnForce[0].empty() || !m_mapOverturnForce[1].empty() || !m_mapStableForce.empty()) {
        VnPrint("<组合支座力>\n");
        PrintSupportConcurrent("失稳并发力_向左", m_mapOverturnForce[0], m_mapConcurrentLever);
        PrintSupportConcurrent("失稳并发力_向右", m_mapOverturnForce[1], m_mapConcurrentLever);
        PrintSupportConcurrent("稳定并发力", m_mapStableForce, m_mapConcurrentLever);
        VnPrint("</组合支座力>\n");
    }
    VnPrint("</Support>\n");
}

void VnPier::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, PierFields()); }

bool VnPier::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, PierFields());
}

void VnPier::Print(int mode) const {
    VnPrint("<支座>\n");
    for (const VnSingleSupport& support : m_vecSupport) support.Print(mode);
    VnPrint("</支座>\n");
}

}  // namespace VnData
