#pragma once
// Records and blocks whose stored form is not built yet: they are kept in
// memory and copied, but writing one fails the block, so that the store
// refuses it instead of keeping a form that a fuller build could not read,
// and reading one fails, so that a block stored by a fuller build is never
// half read.
class CVnBlockFile;
class CVnDataBlock;

// Traces the record's name and fails the block file.
void RefuseUnbuiltForm(CVnBlockFile* file, const char* record, bool writing);
// The same, named by the block's type key.
void RefuseUnbuiltForm(CVnBlockFile* file, const CVnDataBlock& block, bool writing);
