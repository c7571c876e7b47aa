#include "platform/blockstore/VnDataPair.h"

#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

void pair::Write(CVnBlockFile* file) const {
    file->WriteData(first);
    file->WriteData(second);
}

// Both values or neither: a short block leaves the pair as it was.
bool pair::Read(CVnBlockFile* file) {
    double a = 0.0;
    double b = 0.0;
    if (!file->ReadData(a) || !file->ReadData(b)) return false;
    first = a;
    second = b;
    return true;
}

}  // namespace VnData
