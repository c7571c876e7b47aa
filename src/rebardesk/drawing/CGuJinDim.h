#pragma once
// The distribution dimension of a stirrup, connector or rib row: one span
// per run of equal spacing with the run's spacing text, an edge span at
// each end from the row's end point to its outer piece, and a context text
// with the row's properties. Rebuilt with the row on every redraw and never
// archived; the base's own dimension line is not drawn.
#include <memory>
#include <vector>

#include "platform/afx/CObject.h"
#include "platform/spanshaper/QVDimAlign.h"
#include "rebardesk/drawing/DimSpan.h"

class CGuJinDim : public SV2::CDimBase, public CObject {
    DECLARE_DYNCREATE(CGuJinDim)
public:
    CGuJinDim();
    ~CGuJinDim() override = default;
    CGuJinDim(const CGuJinDim& other) = default;

    std::unique_ptr<SV2::CEntityBase> Clone() const override { return std::make_unique<CGuJinDim>(*this); }

    // The start edge span from a to b, the end edge span from c to d; the
    // not-left flag is set unless b lies right of a.
    void SetEdgeSpans(const CDblPoint& a, const CDblPoint& b, const CDblPoint& c, const CDblPoint& d, int reversed);
    void AddSpan(const DimSpan& span) { m_vecSpan.push_back(span); }
    const std::vector<DimSpan>& GetSpans() const { return m_vecSpan; }
    const SV2::QVDimAlign& GetStartEdge() const { return m_StartEdge; }
    const SV2::QVDimAlign& GetEndEdge() const { return m_EndEdge; }
    int IsNotLeft() const { return m_nNotLeft; }
    int IsReversed() const { return m_nReversed; }
    int GetSelectedIndex() const { return m_nSelected; }

    // The spans and the edge spans laid out between their points. The start
    // edge shows its x distance, negative for a row laid out right to left;
    // the end edge gets its text but stays hidden.
    void Regen() override;
    // Near a span or the visible start edge.
    bool NearBy(const CDblPoint& point, double tolerance) const override;
    // The dimension's x extent, widened by each edge span with a text,
    // shown or not.
    void GetXRange(double& low, double& high) const override;
    void Draw(SV2::COpenGLDrawer& drawer) const override;
    bool GetTipText(CString& title, CString& text) const override;

private:
    SV2::QVDimAlign m_StartEdge;
    SV2::QVDimAlign m_EndEdge;
    std::vector<DimSpan> m_vecSpan;
    int m_nSelected = -1;
    int m_nEdgeAxis = 1;
    int m_nNotLeft = 0;
    int m_nReversed = 0;
    bool m_bHasEdgeSpans = false;
};

// Lays each span's dimension out between its points with its text, and
// draws the spans (label first) with the pen already set.
void RegenDimSpans(std::vector<DimSpan>& spans);
void DrawDimSpans(const std::vector<DimSpan>& spans, SV2::COpenGLDrawer& drawer);
// "%s;%s\n" of each span's text and label.
CString DimSpansTipText(const std::vector<DimSpan>& spans);
