#pragma once
// The shared block form of a matrix: the row count (int), the column count
// (int), then rows × columns doubles in the matrix's storage order.
class CVnBlockFile;
class CVnMatrix;

void WriteMatrixBlock(CVnBlockFile* file, const CVnMatrix& matrix);
// Fails, leaving the matrix as it was and the block failed, on a negative
// count or on more values than the rest of the block holds; nothing is
// sized before the counts have been checked.
bool ReadMatrixBlock(CVnBlockFile* file, CVnMatrix& matrix);
