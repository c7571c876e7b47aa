#include "modelkeeper/cases/records/CVnMomentAdjust.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnRecordStreams.h"
#include "modelkeeper/core/RecordFields.h"

namespace {

using record_fields::Field;
using record_fields::Fields;

const auto& EleNodeFields() {
    using End = CVnMomentAdjustInfo::EleNode;
    static const auto table = Fields(Field("m_nElement", &End::m_nElement), Field("m_nNode", &End::m_nNode),
                                     Field("m_bStart", &End::m_bStart), Field("m_dDistance", &End::m_dDistance));
    return table;
}

// In the block's order; the archive puts the node first and the
// coefficient last.
const auto& MomentAdjustInfoFields() {
    using Support = CVnMomentAdjustInfo;
    static const auto table = Fields(
        Field("m_nElementA", &Support::m_nElementA).ArchivePlace(5),
        Field("m_nElementB", &Support::m_nElementB).ArchivePlace(5),
        Field("m_bStartOfA", &Support::m_bStartOfA).ArchivePlace(5),
        Field("m_bStartOfB", &Support::m_bStartOfB).ArchivePlace(5), Field("m_nNode", &Support::m_nNode),
        Field("m_dLeftXOY", &Support::m_dLeftXOY), Field("m_dRightXOY", &Support::m_dRightXOY),
        Field("m_dL1", &Support::m_dL1), Field("m_dL2", &Support::m_dL2),
        Field("m_dCoef", &Support::m_dCoef).ArchivePlace(11), Field("m_vecNode", &Support::m_vecNode));
    return table;
}

}  // namespace

void CVnMomentAdjustInfo::EleNode::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, EleNodeFields());
}

bool CVnMomentAdjustInfo::EleNode::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, EleNodeFields());
}

void CVnMomentAdjustInfo::EleNode::Serialize(CArchive& ar) { record_fields::ArchiveFields(ar, *this, EleNodeFields()); }

bool CVnMomentAdjustInfo::FindNode(int element, int node, EleNode& out) const {
    for (const EleNode& end : m_vecNode) {
        if (end.m_nElement == static_cast<unsigned>(element) && end.m_nNode == static_cast<unsigned>(node)) {
            out = end;
            return true;
        }
    }
    return false;
}

void CVnMomentAdjustInfo::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, MomentAdjustInfoFields());
}

bool CVnMomentAdjustInfo::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, MomentAdjustInfoFields());
}

// The archive leads with a version 1 that no reader has needed to check.
void CVnMomentAdjustInfo::Serialize(CArchive& ar) {
    int version = 1;
    record_fields::ArchiveValue(ar, version);
    SerializeX(ar, version);
}

void CVnMomentAdjustInfo::SerializeX(CArchive& ar, int /*version*/) {
    record_fields::ArchiveFields(ar, *this, MomentAdjustInfoFields());
}

void CVnMomentAdjustInfo::Print() const {
    VnPrint("<L1>%.3f</L1>\n", m_dL1);
    VnPrint("<L2>%.3f</L2>\n", m_dL2);
}

unsigned CVnMomentAdjust::FindSupport(unsigned element, unsigned node) const {
    for (const CVnMomentAdjustInfo& support : m_vecInfo) {
        for (const CVnMomentAdjustInfo::EleNode& end : support.m_vecNode) {
            if (end.m_nElement == element && end.m_nNode == node) {
                return support.m_nNode;
            }
        }
    }
    return 0;
}

void CVnMomentAdjust::Write(CVnBlockFile* file) const {
    vnrecord::WriteRecords(file, m_vecInfo);
}

bool CVnMomentAdjust::Read(CVnBlockFile* file) {
    return vnrecord::ReadRecords(file, m_vecInfo);
}

void CVnMomentAdjust::Serialize(CArchive& ar) {
    vnrecord::SerializeList(ar, m_vecInfo, [](CArchive& ar, CVnMomentAdjustInfo& support) { support.Serialize(ar); });
}

void CVnMomentAdjust::SerializeX(CArchive& ar, int version) {
    vnrecord::SerializeList(ar, m_vecInfo,
                            [version](CArchive& ar, CVnMomentAdjustInfo& support) { support.SerializeX(ar, version); });
}

// Supports are numbered from 1 in their order, not by node.
void CVnMomentAdjust::Print() const {
    int number = 0;
    for (const CVnMomentAdjustInfo& support : m_vecInfo) {
        VnPrint("<Support ID=\"%d\">\n", ++number);
        support.Print();
        VnPrint("</Support>\n");
    }
}
