#include "resulthub/progress/CMultiProgressCtrl.h"

#include <unistd.h>

#include <cmath>

namespace {

ProgressPaintItem Item(ProgressPaintItem::Kind kind, int left, int top, int right, int bottom, COLORREF colour) {
    ProgressPaintItem item;
    item.kind = kind;
    item.left = left;
    item.top = top;
    item.right = right;
    item.bottom = bottom;
    item.colour = colour;
    return item;
}

ProgressPaintItem Text(int left, int top, int right, int bottom, const CString& text, ProgressPaintItem::Align align) {
    ProgressPaintItem item = Item(ProgressPaintItem::kText, left, top, right, bottom, CMultiProgressCtrl::kTextColour);
    item.text = text;
    item.align = align;
    return item;
}

}  // namespace

CMultiProgressCtrl::CMultiProgressCtrl() = default;

unsigned CMultiProgressCtrl::CurrentThreadId() { return static_cast<unsigned>(::gettid()); }

int CMultiProgressCtrl::FindThreadBar(unsigned threadId) const {
    boost::shared_lock<boost::shared_mutex> lock(m_mapMutex);
    const auto found = m_mapThreadBar.find(threadId);
    return found == m_mapThreadBar.end() ? kNoBar : found->second;
}

int CMultiProgressCtrl::GetThreadBar() {
    const unsigned threadId = CurrentThreadId();
    const int known = FindThreadBar(threadId);
    if (known != kNoBar) return known;
    std::unique_lock<boost::shared_mutex> lock(m_mapMutex);
    // Another thread may have added entries since the look-up.
    const auto found = m_mapThreadBar.find(threadId);
    if (found != m_mapThreadBar.end()) return found->second;
    const int next = static_cast<int>(m_mapThreadBar.size()) + 1;
    // A thread beyond the last bar shows nothing rather than another's bar.
    if (next >= kBarCount) return kNoBar;
    m_mapThreadBar[threadId] = next;
    return next;
}

int CMultiProgressCtrl::BarIndex(bool perThread) { return perThread ? GetThreadBar() : 0; }

void CMultiProgressCtrl::SetRange(int lower, int upper, bool perThread) {
    const int index = BarIndex(perThread);
    if (index == kNoBar) return;
    std::lock_guard lock(m_barMutex);
    m_bars[index].lower = lower;
    m_bars[index].range = upper - lower;
}

void CMultiProgressCtrl::SetPos(int position, bool perThread) {
    const int index = BarIndex(perThread);
    if (index == kNoBar) return;
    std::lock_guard lock(m_barMutex);
    m_bars[index].position = position - m_bars[index].lower;
}

int CMultiProgressCtrl::StepIt(bool perThread) {
    const int index = BarIndex(perThread);
    if (index == kNoBar) return 0;
    std::lock_guard lock(m_barMutex);
    return ++m_bars[index].position;
}

void CMultiProgressCtrl::SetCaption(const CString& caption, bool perThread) {
    const int index = BarIndex(perThread);
    if (index == kNoBar) return;
    std::lock_guard lock(m_barMutex);
    m_bars[index].caption = caption;
}

CMultiProgressCtrl::Bar CMultiProgressCtrl::GetBar(int index) const {
    if (index < 0 || index >= kBarCount) return Bar();
    std::lock_guard lock(m_barMutex);
    return m_bars[index];
}

void CMultiProgressCtrl::ResetThreadBars() {
    {
        std::unique_lock<boost::shared_mutex> lock(m_mapMutex);
        m_mapThreadBar.clear();
        m_mapThreadBar[0] = 0;
    }
    std::lock_guard lock(m_barMutex);
    for (int index = 1; index < kBarCount; ++index) m_bars[index] = Bar();
}

double CMultiProgressCtrl::Percent(const Bar& bar) {
    if (bar.range == 0) return 0.0;
    return bar.position * 100.0 / bar.range;
}

int CMultiProgressCtrl::FilledWidth(const Bar& bar, int width) {
    if (bar.range == 0) return 0;
    return static_cast<int>(static_cast<long long>(width) * bar.position / bar.range);
}

std::vector<ProgressPaintItem> CMultiProgressCtrl::Paint(int width, int height) const {
    std::vector<ProgressPaintItem> items;
    items.push_back(Item(ProgressPaintItem::kFill, 0, 0, width, height, kBackgroundColour));
    items.push_back(Item(ProgressPaintItem::kLine, 0, height - 1, width, height - 1, kFrameColour));
    Bar bars[kBarCount];
    {
        std::lock_guard lock(m_barMutex);
        for (int index = 0; index < kBarCount; ++index) bars[index] = m_bars[index];
    }
    int row = 0;
    for (int index = 0; index < kBarCount; ++index) {
        const Bar& bar = bars[index];
        if (index != 0 && bar.position <= 0) continue;
        const int captionTop = kRowHeight * row;
        const int barTop = captionTop + 17;
        const int barBottom = captionTop + 34;
        if (!bar.caption.IsEmpty()) {
            items.push_back(Text(0, captionTop, width, captionTop + 15, bar.caption, ProgressPaintItem::kLeft));
            items.push_back(Item(ProgressPaintItem::kFrame, 0, barTop, width, barBottom, kFrameColour));
        }
        const int filled = FilledWidth(bar, width);
        if (filled > 0) items.push_back(Item(ProgressPaintItem::kFill, 0, barTop, filled, barBottom, kFillColour));
        if (bar.position > 0) {
            CString percent;
            if (index == 0)
                percent.Format("总进度: %.f%%", Percent(bar));
            else
                percent.Format("%.f%%", Percent(bar));
            items.push_back(Text(0, captionTop, width, captionTop + 15, percent, ProgressPaintItem::kRight));
        }
        ++row;
    }
    return items;
}
