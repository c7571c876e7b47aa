#pragma once
// The stored form that the small records of two or three doubles share: the
// values in order, one typed write each. Reading takes all of them or none,
// so that a short block leaves the record as it was.
#include <initializer_list>

class CVnBlockFile;

void WriteDoubleFields(CVnBlockFile* file, std::initializer_list<double> values);
bool ReadDoubleFields(CVnBlockFile* file, std::initializer_list<double*> fields);
