#pragma once
// An entity of a drawing-port body, in space; the body draws it in plan
// (its z is dropped) on the layer it was added with.
class CGraphBase;
class CString;

class CGEEntity {
public:
    CGEEntity() = default;
    virtual ~CGEEntity() = default;

    // A CAD colour number of the entity's own (256: the layer's) and a flag
    // byte the port keeps for its callers.
    void SetColour(int colour) { m_nColour = colour; }
    int GetColour() const { return m_nColour; }
    void SetFlag(unsigned char flag) { m_nFlag = flag; }
    unsigned char GetFlag() const { return m_nFlag; }

    // Draws the entity into the drawing on the layer.
    virtual void DrawInto(CGraphBase& graph, const CString& layer) const = 0;

private:
    int m_nColour = 256;
    unsigned char m_nFlag = 0;
};
