#pragma once
// Bars out of a CAD drawing. A DXF file's CIRCLE centres and POINTs of the
// model space (entities of block definitions are not drawn and are passed
// over) become bar points: each joins the shape named after its layer, the
// shapes in the order their layers first carry one, the points in drawing
// order. Layer names are GBK, taken as UTF-8 where their bytes are valid
// UTF-8. DWG files cannot be read here.
#include <istream>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/intake/CQVTendonShape.h"

// Asks for the drawing with an open-file dialog and reads it. Non-zero with
// the shapes and a message text for the caller to show; 0 with nothing when
// the dialog is cancelled, the path names a DWG file, the file cannot be
// read or holds no bar point, each but the first reported here.
int QVSteelFromDWG_EX(std::vector<CQVTendonShape>& shapes, std::vector<CString>& messages);

namespace intake {

// The bar shapes of the DXF text, appended; false when the text is no DXF
// drawing the reader can take.
bool ReadSteelShapes(std::istream& stream, std::vector<CQVTendonShape>& shapes);
// The same for the file at the path; false, reported, when it cannot be
// opened.
bool ReadSteelShapesFromFile(const CString& path, std::vector<CQVTendonShape>& shapes);

}  // namespace intake
