#include "resulthub/results/forces/Point3D.h"

#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

void Point3D::Write(CVnBlockFile* file) const {
    file->WriteData(x);
    file->WriteData(y);
    file->WriteData(z);
}

bool Point3D::Read(CVnBlockFile* file) { return file->ReadData(x) && file->ReadData(y) && file->ReadData(z); }

}  // namespace VnData
