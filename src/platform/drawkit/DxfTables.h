#pragma once
// The parts of a DXF file around its entities: the header with the GBK
// code page, the tables (line types, layers, text styles and the fixed
// ones a reader expects) and the model and paper space blocks.
#include <set>
#include <string>
#include <vector>

#include "platform/drawkit/CGraphBase.h"

namespace drawkit {

void WriteHeader(DL_Dxf& dxf, DL_WriterA& writer);
void WriteTables(DL_Dxf& dxf, DL_WriterA& writer, const std::vector<CGraphLayer>& layers,
                 const std::set<std::string>& textStyles);
void WriteBlocks(DL_Dxf& dxf, DL_WriterA& writer);

}  // namespace drawkit
