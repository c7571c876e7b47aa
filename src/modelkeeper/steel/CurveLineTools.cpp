#include "modelkeeper/steel/CurveLineTools.h"

#include <cmath>
#include <memory>

#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"

namespace {

// Two straight pieces continue one another when the second starts where the
// first ends and their directions differ by less than this angle (radians).
constexpr double kDirectionTolerance = 1e-9;

bool SameDirection(const CDblPoint& first, const CDblPoint& second) {
    const CDblPoint a = first.Unit();
    const CDblPoint b = second.Unit();
    return a.Dot(b) > 0 && std::fabs(a.Cross(b)) < kDirectionTolerance;
}

// The straight pieces of one run, joined as far as their directions allow.
class LineRun {
public:
    int Count() const { return m_count; }

    void Add(const CQVCSLine2& line) {
        ++m_count;
        m_lines.push_back(line);
        const CDblPoint direction = line.Direction();
        if (direction.Length() <= 0) return;
        if (m_open && line.GetStart() == m_end && SameDirection(m_end - m_start, direction)) {
            m_end = line.GetEnd();
            return;
        }
        Close();
        m_start = line.GetStart();
        m_end = line.GetEnd();
        m_open = true;
    }

    // Moves the run into the curve, a run of one segment unchanged, and
    // starts a new run.
    void FlushInto(CQVCurve& curve) {
        if (m_count == 1) {
            curve.AddCurveSegment(new CQVCSLine2(m_lines.front()), CString(), 1);
        } else {
            Close();
            for (const CQVCSLine2& line : m_done) curve.AddCurveSegment(new CQVCSLine2(line), CString(), 1);
        }
        *this = LineRun();
    }

private:
    void Close() {
        if (m_open) m_done.emplace_back(CString(), m_start, m_end);
        m_open = false;
    }

    std::vector<CQVCSLine2> m_lines;
    std::vector<CQVCSLine2> m_done;
    CDblPoint m_start;
    CDblPoint m_end;
    bool m_open = false;
    int m_count = 0;
};

}  // namespace

void MakePolylineCurve(CQVCurve& curve, const std::vector<CDblPoint>& points) {
    curve.Clear();
    for (size_t i = 1; i < points.size(); ++i) {
        curve.AddCurveSegment(new CQVCSLine2(CString(), points[i - 1], points[i]), CString(), 1);
    }
}

void MergeCurveLineSegments(CQVCurve& curve) {
    CQVCurve rebuilt;
    LineRun run;
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        std::unique_ptr<CQVCurveSegment> segment(curve.GetSegment_copy(i));
        if (!segment) continue;
        if (const auto* line = dynamic_cast<const CQVCSLine2*>(segment.get())) {
            run.Add(*line);
            continue;
        }
        if (run.Count() > 0) run.FlushInto(rebuilt);
        rebuilt.AddCurveSegment(segment.release(), CString(), 1);
    }
    if (run.Count() > 0) run.FlushInto(rebuilt);
    curve = std::move(rebuilt);
}
