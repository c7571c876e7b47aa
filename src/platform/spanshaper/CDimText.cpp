#include "platform/spanshaper/CDimText.h"

namespace SV2 {

double CDimText::GetWidth() const {
    double width = 0.0;
    const int length = m_strText.GetLength();
    for (int i = 0; i < length; ++i) {
        // A lead byte with its trail is one double-byte character; a lead
        // byte at the very end counts as a single byte.
        if (CString::IsLeadByte(static_cast<unsigned char>(m_strText.GetAt(i))) && i + 1 < length) {
            width += kDoubleByteWidth;
            ++i;
        } else {
            width += kSingleByteWidth;
        }
    }
    return width * m_dHeight;
}

CDblRect CDimText::GetBoundingBox() const {
    return CDblRect(m_position.x, m_position.y + m_dHeight, m_position.x + GetWidth(), m_position.y);
}

bool CDimText::NearBy(const CDblPoint& point, double tolerance) const {
    const CDblRect box = GetBoundingBox();
    return point.x >= box.left - tolerance && point.x <= box.right + tolerance && point.y >= box.bottom - tolerance &&
           point.y <= box.top + tolerance;
}

}  // namespace SV2
