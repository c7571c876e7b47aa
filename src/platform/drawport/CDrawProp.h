#pragma once
// How an entity of a drawing-port body is drawn: its layer, the layer's
// colour number, a style number the port keeps for its callers and the
// layer's line type.
#include "platform/afx/CString.h"

class CDrawProp {
public:
    CDrawProp() = default;
    CDrawProp(const CString& layer, int colour, int style, const CString& lineType)
        : m_strLayer(layer), m_nColour(colour), m_nStyle(style), m_strLineType(lineType) {}
    // The same in the order the result drawings give them; an empty line
    // type is the continuous line.
    CDrawProp(const CString& layer, int colour, const CString& lineType, int style)
        : m_strLayer(layer), m_nColour(colour), m_nStyle(style),
          m_strLineType(lineType.IsEmpty() ? CString("Continuous") : lineType) {}

    const CString& GetLayer() const { return m_strLayer; }
    int GetColour() const { return m_nColour; }
    int GetStyle() const { return m_nStyle; }
    const CString& GetLineType() const { return m_strLineType; }

private:
    CString m_strLayer;
    int m_nColour = 7;
    int m_nStyle = 0;
    CString m_strLineType = "Continuous";
};
