#include "resulthub/records/steel/TendonStageRst.h"

#include <climits>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

void WriteSide(CVnBlockFile* file, const std::map<int, TendonPointRst>& side) {
    vncontainer::WriteValueMap(file, side, [file](const TendonPointRst& point) {
        file->WriteData(point.p0);
        file->WriteData(point.pe);
    });
}

bool ReadSide(CVnBlockFile* file, std::map<int, TendonPointRst>& side) {
    return vncontainer::ReadValueMap(file, side, sizeof(int) + 2 * sizeof(double), [file](TendonPointRst& point) {
        return file->ReadData(point.p0) && file->ReadData(point.pe);
    });
}

}  // namespace

void TendonStageRst::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapElement, [file](const TendonElementRst& element) {
        WriteSide(file, element.m_mapLeft);
        WriteSide(file, element.m_mapRight);
    });
}

void TendonStageRst::Read(CVnBlockFile* file) {
    vncontainer::ReadValueMap(file, m_mapElement, sizeof(int) + 2 * sizeof(unsigned long long),
                              [file](TendonElementRst& element) {
                                  return ReadSide(file, element.m_mapLeft) && ReadSide(file, element.m_mapRight);
                              });
}

bool TendonElementRst::GetStress(bool left, unsigned tendon, TendonPointRst& out) const {
    if (tendon > static_cast<unsigned>(INT_MAX)) return false;
    const std::map<int, TendonPointRst>& section = left ? m_mapLeft : m_mapRight;
    const auto found = section.find(static_cast<int>(tendon));
    if (found == section.end()) return false;
    out = found->second;
    return true;
}

bool TendonStageRst::GetStress(unsigned element, bool left, unsigned tendon, TendonPointRst& out) const {
    if (element > static_cast<unsigned>(INT_MAX)) return false;
    const auto found = m_mapElement.find(static_cast<int>(element));
    return found != m_mapElement.end() && found->second.GetStress(left, tendon, out);
}

}  // namespace VnData
