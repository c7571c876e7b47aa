#include "resulthub/results/file/TempBufferPhase.h"

#include "platform/blockstore/CVnDataFile.h"

// The queries that bracket their reads are const: the phase changes only
// the file's buffer, never what it stores.
TempBufferPhase::TempBufferPhase(const CVnDataFile& file) : m_file(const_cast<CVnDataFile&>(file)) {
    m_file.TempBufferStart();
}

TempBufferPhase::~TempBufferPhase() { m_file.TempBufferEnd(); }
