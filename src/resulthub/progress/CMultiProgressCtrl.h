#pragma once
// The bars of the progress window: bar 0 for the whole run and one bar for
// every worker thread that reports progress. Painting records what a
// desktop would draw, as a list of filled areas, lines, frames and texts.
#include <boost/thread/shared_mutex.hpp>
#include <map>
#include <mutex>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/win32/Colour.h"

// One drawing step of the control, in client coordinates.
struct ProgressPaintItem {
    enum Kind { kFill, kLine, kFrame, kText };
    enum Align { kLeft, kRight };
    Kind kind = kFill;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    COLORREF colour = 0;
    CString text;
    Align align = kLeft;
};

class CMultiProgressCtrl {
public:
    static constexpr int kBarCount = 10;
    static constexpr int kNoBar = -1;
    static constexpr COLORREF kFillColour = RGB(2, 255, 66);
    static constexpr COLORREF kFrameColour = RGB(190, 190, 190);
    static constexpr COLORREF kBackgroundColour = RGB(240, 240, 240);  // button face
    static constexpr COLORREF kTextColour = RGB(0, 0, 0);              // window text
    static constexpr int kRowHeight = 36;

    // The position counts from the range's lower end.
    struct Bar {
        int lower = 0;
        int range = 0;
        int position = 0;
        CString caption;
    };

    CMultiProgressCtrl();

    // The calling thread's bar: found in the thread map, or the next one
    // (number of map entries + 1). kNoBar once every thread bar is taken.
    int GetThreadBar();
    // The bar of a thread id, kNoBar when the thread has none.
    int FindThreadBar(unsigned threadId) const;
    static unsigned CurrentThreadId();

    // Per thread: the calling thread's bar (nothing when it gets none);
    // otherwise bar 0.
    void SetRange(int lower, int upper, bool perThread);
    // A position within the range (from its lower end on).
    void SetPos(int position, bool perThread);
    // Position + 1; answers the new position (0 without a bar).
    int StepIt(bool perThread);
    void SetCaption(const CString& caption, bool perThread);
    Bar GetBar(int index) const;

    // Forgets the thread bars: only the placeholder of thread id 0 stays, on
    // bar 0, and bars 1 to 9 are emptied.
    void ResetThreadBars();
    void EnableAnimation(bool enable) { m_bAnimation = enable; }
    bool IsAnimationEnabled() const { return m_bAnimation; }

    // The drawing of the control over a client area of that size: bar 0
    // always, every other bar while its position is above 0.
    std::vector<ProgressPaintItem> Paint(int width, int height) const;
    // The percentage a bar shows: 0 while its range is 0.
    static double Percent(const Bar& bar);
    // The filled width of a bar of that width: 0 while its range is 0.
    static int FilledWidth(const Bar& bar, int width);

private:
    int BarIndex(bool perThread);

    mutable boost::shared_mutex m_mapMutex;
    std::map<unsigned, int> m_mapThreadBar;
    mutable std::mutex m_barMutex;
    Bar m_bars[kBarCount];
    bool m_bAnimation = false;
};
