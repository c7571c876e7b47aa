#include "platform/arcs/QVMonitor.h"

#include <mutex>

namespace {

struct Display {
    std::mutex m_mutex;
    std::vector<QVMonitorItem> m_items;
};

Display& TheDisplay()
{
    static Display display;
    return display;
}

void Record(QVMonitorItem item)
{
    Display& display = TheDisplay();
    const std::lock_guard<std::mutex> lock(display.m_mutex);
    display.m_items.push_back(std::move(item));
}

} // namespace

void MonitorAddText2(const CDblPoint& at, const CString& text, int horizontal, int vertical, int colour)
{
    QVMonitorItem item;
    item.m_nKind = QVMonitorItem::kText;
    item.m_ptAt = at;
    item.m_strText = text;
    item.m_nMode = horizontal;
    item.m_nOption = vertical;
    item.m_nColour = colour;
    Record(std::move(item));
}

void MonitorAddPoint2(const CDblPoint& at, const CString& text, int colour)
{
    QVMonitorItem item;
    item.m_nKind = QVMonitorItem::kPoint;
    item.m_ptAt = at;
    item.m_strText = text;
    item.m_nColour = colour;
    Record(std::move(item));
}

void QVMonitorAddCurve(const CQVCurve& curve, int mode, double tolerance, int refresh)
{
    QVMonitorItem item;
    item.m_nKind = QVMonitorItem::kCurve;
    item.m_Curve = curve;
    item.m_nMode = mode;
    item.m_dTolerance = tolerance;
    item.m_nOption = refresh;
    Record(std::move(item));
}

std::vector<QVMonitorItem> QVMonitorTakeItems()
{
    Display& display = TheDisplay();
    const std::lock_guard<std::mutex> lock(display.m_mutex);
    std::vector<QVMonitorItem> items;
    items.swap(display.m_items);
    return items;
}
