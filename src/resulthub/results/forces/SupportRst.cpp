#include "resulthub/results/forces/SupportRst.h"

#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/results/forces/SupportValues.h"

namespace VnData {

void SupportRst::GetForce(Force& out) const { support_values::ToForce(m_dForce, out); }

void SupportRst::Abs() {
    support_values::Abs(m_dForce);
    support_values::Abs(m_dDisplace);
}

void SupportRst::To(bool force, NodeEffect& out) const {
    support_values::ToNodeEffect(force ? m_dForce : m_dDisplace, out);
}

SupportRst& SupportRst::operator+=(const SupportRst& other) {
    support_values::AddScaled(m_dForce, other.m_dForce, 1.0);
    support_values::AddScaled(m_dDisplace, other.m_dDisplace, 1.0);
    return *this;
}

SupportRst& SupportRst::operator-=(const SupportRst& other) {
    support_values::AddScaled(m_dForce, other.m_dForce, -1.0);
    support_values::AddScaled(m_dDisplace, other.m_dDisplace, -1.0);
    return *this;
}

// The bytes are composed through a block file, whose values are
// little-endian whatever the machine, and then go out in one plain write.
void SupportRst::Write(CFile* file) const {
    CVnBlockFile bytes;
    bytes.WriteData(m_nFirstID);
    bytes.WriteData(m_nSecondID);
    bytes.WriteData(m_dForce, 6);
    bytes.WriteData(m_dDisplace, 6);
    file->Write(bytes.GetPayload().data(), kRawBytes);
}

bool SupportRst::Read(CFile* file) {
    std::vector<BYTE> raw(kRawBytes);
    if (file->Read(raw.data(), kRawBytes) != kRawBytes) {
        if (auto* block = dynamic_cast<CVnBlockFile*>(file)) block->MarkFailed();
        return false;
    }
    CVnBlockFile bytes(std::move(raw));
    SupportRst read;
    bytes.ReadData(read.m_nFirstID);
    bytes.ReadData(read.m_nSecondID);
    bytes.ReadData(read.m_dForce, 6);
    bytes.ReadData(read.m_dDisplace, 6);
    *this = read;
    return true;
}

}  // namespace VnData
