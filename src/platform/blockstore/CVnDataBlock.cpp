/*
 * Gives blocks do-nothing defaults for the text dump and the deletion notice.
 */
#include "platform/blockstore/CVnDataBlock.h"

CVnDataBlock::~CVnDataBlock() = default;

void CVnDataBlock::Print(CString&) const {}

bool CVnDataBlock::OnPreDelete(CVnResultHub*, int) { return false; }

// The inner call is virtual, so a block overriding only the two-argument form answers here too.
bool CVnDataBlock::OnPreDelete(CVnResultHub* resultHub, const std::string&, int stage) {
    return OnPreDelete(resultHub, stage);
}

bool CVnDataBlock::OnPreDelete(CVnResultHub* resultHub, const CString&, int stage) {
    return OnPreDelete(resultHub, stage);
}
