#include "resulthub/records/containers/DoubleFields.h"

#include <vector>

#include "platform/blockstore/CVnBlockFile.h"

void WriteDoubleFields(CVnBlockFile* file, std::initializer_list<double> values) {
    for (const double value : values) file->WriteData(value);
}

bool ReadDoubleFields(CVnBlockFile* file, std::initializer_list<double*> fields) {
    std::vector<double> read(fields.size(), 0.0);
    for (double& value : read) {
        if (!file->ReadData(value)) return false;
    }
    auto value = read.begin();
    for (double* field : fields) *field = *value++;
    return true;
}
