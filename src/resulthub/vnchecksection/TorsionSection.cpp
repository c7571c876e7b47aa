#include "resulthub/vnchecksection/TorsionSection.h"

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ValueVector.h"

namespace Vn {

TorsionSection::~TorsionSection() = default;

bool TorsionSection::IsValid() const {
    if (m_nType != SECTION_RECTANGLE && m_nType != SECTION_BOX) return false;
    if (m_dHeight <= 0.0 || m_dWidth <= 0.0) return false;
    if (m_nType == SECTION_RECTANGLE) return true;
    return m_dTopThickness + m_dBottomThickness < m_dHeight && 2.0 * m_dWebThickness < m_dWidth;
}

namespace {

void WriteTorsionValues(CVnBlockFile* file, const std::vector<double>& values) {
    vncontainer::WriteValueVector(file, values, [file](double value) { file->WriteData(value); });
}

bool ReadTorsionValues(CVnBlockFile* file, std::vector<double>& values) {
    return vncontainer::ReadValueVector(file, values, sizeof(double),
                                        [file](double& value) { return file->ReadData(value); });
}

}  // namespace

void TorsionSection::Write(CVnBlockFile* file) const {
    file->WriteData(m_nType);
    for (double value : {m_dHeight, m_dWidth, m_dTopThickness, m_dBottomThickness, m_dWebThickness, m_dCoreWidth,
                         m_dCoreHeight}) {
        file->WriteData(value);
    }
    m_Material.Write(file);
    m_HoopMaterial.Write(file);
    file->WriteData(m_dHoopDiameter);
    file->WriteData(m_dHoopSpacing);
    WriteTorsionValues(file, m_vecValue1);
    WriteTorsionValues(file, m_vecValue2);
}

bool TorsionSection::Read(CVnBlockFile* file) {
    if (!file->ReadData(m_nType)) return false;
    for (double* value : {&m_dHeight, &m_dWidth, &m_dTopThickness, &m_dBottomThickness, &m_dWebThickness,
                          &m_dCoreWidth, &m_dCoreHeight}) {
        if (!file->ReadData(*value)) return false;
    }
    m_Material.Read(file);
    m_HoopMaterial.Read(file);
    return !file->IsFailed() && file->ReadData(m_dHoopDiameter) && file->ReadData(m_dHoopSpacing) &&
           ReadTorsionValues(file, m_vecValue1) && ReadTorsionValues(file, m_vecValue2);
}

}  // namespace Vn
