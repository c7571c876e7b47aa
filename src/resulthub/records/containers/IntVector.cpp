#include "resulthub/records/containers/IntVector.h"

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ValueVector.h"

namespace VnData {

std::size_t WriteVector(CVnBlockFile* file, const std::vector<int>& values) {
    vncontainer::WriteValueVector(file, values, [file](int value) { file->WriteData(value); });
    return values.size();
}

std::size_t ReadVector(CVnBlockFile* file, std::vector<int>& values) {
    if (!vncontainer::ReadValueVector(file, values, sizeof(int), [file](int& value) { return file->ReadData(value); })) {
        values.clear();
        return 0;
    }
    return values.size();
}

}  // namespace VnData
