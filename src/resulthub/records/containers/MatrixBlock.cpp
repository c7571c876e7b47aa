#include "resulthub/records/containers/MatrixBlock.h"

#include <utility>

#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/CVnMatrix.h"

void WriteMatrixBlock(CVnBlockFile* file, const CVnMatrix& matrix) {
    file->WriteData(matrix.GetRowCount());
    file->WriteData(matrix.GetColCount());
    file->WriteData(matrix.GetPointer(), matrix.GetLength());
}

bool ReadMatrixBlock(CVnBlockFile* file, CVnMatrix& matrix) {
    int rows = 0;
    int columns = 0;
    if (!file->ReadData(rows) || !file->ReadData(columns)) {
        return false;
    }
    const ULONGLONG count = rows < 0 || columns < 0 ? 0 : static_cast<ULONGLONG>(rows) * static_cast<ULONGLONG>(columns);
    if (rows < 0 || columns < 0 || !file->CanHold(count, sizeof(double))) {
        file->MarkFailed();
        return false;
    }
    CVnMatrix read(rows, columns);
    if (read.GetLength() > 0 && !file->ReadData(read.GetPointer(), read.GetLength())) {
        return false;
    }
    matrix = std::move(read);
    return true;
}
