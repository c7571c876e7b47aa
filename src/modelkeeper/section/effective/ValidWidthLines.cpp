#include "modelkeeper/section/effective/ValidWidthLines.h"

#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"

namespace {

constexpr int ValidWidthWebLine = 1;
constexpr double kWideBottomFlange = 0.001;

bool IsWebLine(const CVND_SectionValidWidth& entry) { return entry.m_nLineType == ValidWidthWebLine; }

bool IsIndex(int index, const ValidWidthLines& entries) {
    return index >= 0 && index < static_cast<int>(entries.size());
}

// The share of the web lying left of the line, by alignment and by the
// web's place among the web lines.
double LeftShare(int alignment, int index, const ValidWidthLines& entries) {
    switch (alignment) {
        case 1: return 0.5;
        case 2: return 0.0;
        case 3: return 1.0;
        default: break;
    }
    if (HasSingleWebLine(entries)) return 0.5;
    if (IsFirstWebLine(index, entries)) return 0.0;
    if (IsLastWebLine(index, entries)) return 1.0;
    return 0.5;
}

}  // namespace

bool IsFirstWebLine(int index, const ValidWidthLines& entries) {
    for (int position = 0; position < static_cast<int>(entries.size()); ++position) {
        if (IsWebLine(entries[position])) return position == index;
    }
    return false;
}

bool IsLastWebLine(int index, const ValidWidthLines& entries) {
    for (int position = static_cast<int>(entries.size()) - 1; position >= 0; --position) {
        if (IsWebLine(entries[position])) return position == index;
    }
    return false;
}

bool HasSingleWebLine(const ValidWidthLines& entries) {
    int count = 0;
    for (const CVND_SectionValidWidth& entry : entries) count += IsWebLine(entry) ? 1 : 0;
    return count == 1;
}

bool IsPrevBotValid(int index, const ValidWidthLines& entries) {
    if (index <= 0 || !IsIndex(index - 1, entries)) return true;
    return entries[index - 1].IsBotValid() != 0;
}

bool IsNextBotValid(int index, const ValidWidthLines& entries) {
    if (!IsIndex(index + 1, entries)) return true;
    return entries[index + 1].IsBotValid() != 0;
}

void OffsetValidWidthStart(double& distance, int alignment, double width, int index, const ValidWidthLines& entries) {
    distance -= width * LeftShare(alignment, index, entries);
}

void OffsetValidWidthEnd(double& distance, int alignment, double width, int index, const ValidWidthLines& entries) {
    distance -= width * (1.0 - LeftShare(alignment, index, entries));
}

int GetValidWidthPositions(double& top, double& bottom, int alignment, double topWeb, double botWeb, double topLeft,
                           double botLeft, const CVND_SectionValidWidth& entry, int index,
                           const ValidWidthLines& entries) {
    top = entry.GetTopPos();
    bottom = entry.GetBotPos();
    const bool wide = botLeft > kWideBottomFlange;
    const int webLeft = wide ? -2 : -1;
    const int webRight = wide ? 2 : 1;
    // The code of an automatic alignment, decided by the web's order.
    const auto byOrder = [&](int centred) {
        if (HasSingleWebLine(entries)) return centred;
        if (IsFirstWebLine(index, entries)) return webLeft;
        if (IsLastWebLine(index, entries)) return webRight;
        return centred;
    };
    const double share = LeftShare(alignment, index, entries);
    top -= topWeb * share + topLeft;
    bottom -= botWeb * share + botLeft;
    switch (alignment) {
        case 1:
            // Forced centring keeps the code of the entry's own alignment.
            switch (entry.m_nWebAlignOrg) {
                case 1: return 0;
                case 2: return webLeft;
                case 3: return webRight;
                default: return byOrder(0);
            }
        case 2: return webLeft;
        case 3: return webRight;
        default: return byOrder(0);
    }
}

CString FormatSectionCoorValue(const CVND_SectionValidWidth& entry) {
    CString text;
    if (entry.m_TopPos.IsNumber()) {
        text.Format("%f", entry.m_TopPos.m_dValue);
    } else {
        text.Format("%s", entry.m_TopPos.m_strValue.GetString());
    }
    return text;
}
