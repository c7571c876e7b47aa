#pragma once
// A drawing: its declared layers and the objects drawn on them, in drawing
// order. Nothing is written while it is drawn; ExportToDXF writes the whole
// drawing as one DXF file.
#include <memory>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/drawkit/CDrawObj.h"

struct CGraphLayer {
    CString m_strName;
    int m_nColour = 7;
    CString m_strLineType = "Continuous";
    // The DXF layer flags: 0 for a thawed, unlocked layer.
    int m_nFlags = 0;
};

class CGraphBase {
public:
    CGraphBase() = default;
    CGraphBase(const CGraphBase&) = delete;
    CGraphBase& operator=(const CGraphBase&) = delete;
    virtual ~CGraphBase() = default;

    // Declares a layer with its colour number and line type; declaring a
    // name again changes the layer declared first.
    void AddLayer(const CString& name, int colour, const CString& lineType, int flags);
    // The drawing keeps the object.
    CDrawObj* AddObject(std::unique_ptr<CDrawObj> object);

    const std::vector<CGraphLayer>& GetLayers() const { return m_vecLayer; }
    const std::vector<std::unique_ptr<CDrawObj>>& GetObjects() const { return m_vecObject; }

    // Writes the drawing to the file at path, replacing it whole: an
    // interrupted export leaves the old file as it was. The file's text is
    // GBK, declared by its code page. False, with a message, for an empty
    // path or a file that cannot be written.
    bool ExportToDXF(const CString& path) const;

private:
    std::vector<CGraphLayer> m_vecLayer;
    std::vector<std::unique_ptr<CDrawObj>> m_vecObject;
};
