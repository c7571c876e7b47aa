#include "resulthub/records/overturning/OverTurnAxisRecords.h"

namespace VnData {

CString VnOverAxisRst::GetSideText() const { return m_nSide == kFirstSide ? "左侧支座" : "右侧支座"; }

}  // namespace VnData
