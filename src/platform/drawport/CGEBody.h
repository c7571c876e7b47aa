#pragma once
// A body of the drawing port: entities with their drawing properties,
// written as one drawing file. Result blocks append their graphics to it;
// the editor writes reference lines and bars through it. The port writes
// DXF only: a body bound to a DWG file or format writes nothing
// (RefuseDwgPath).
#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/drawport/CDrawProp.h"

class CGEEntity;

class CGEBody {
public:
    CGEBody();
    CGEBody(const CGEBody&) = delete;
    CGEBody& operator=(const CGEBody&) = delete;
    virtual ~CGEBody();

    // The file Export writes and its format: "dxf", or empty for the
    // format the file's ending names (DXF unless it is ".dwg").
    void SetFile(const CString& path, const CString& format);
    const CString& GetFilePath() const { return m_strPath; }
    const CString& GetFormat() const { return m_strFormat; }

    // The body keeps the entity (a null one is ignored).
    void Add(CGEEntity* entity, const CDrawProp& property);
    void AddEntity(std::unique_ptr<CGEEntity> entity, const CDrawProp& property);
    const std::vector<std::pair<std::unique_ptr<CGEEntity>, CDrawProp>>& GetEntities() const { return m_vecEntity; }

    // Writes every entity to the bound file, replacing it whole; each
    // property's layer is declared with its colour and line type where it is
    // first used. The flag is kept for the callers and not used. False, with
    // a message, without a file, for a DWG file or when writing fails.
    bool Export(bool flag) const;

private:
    CString m_strPath;
    CString m_strFormat;
    std::vector<std::pair<std::unique_ptr<CGEEntity>, CDrawProp>> m_vecEntity;
};

namespace drawport {

// Whether the path names a DWG file (its ending ".dwg" in any case), which
// this system can neither read nor write; such a path is reported as an
// error naming it.
bool IsDwgPath(const CString& path);
bool RefuseDwgPath(const CString& path);

}  // namespace drawport
