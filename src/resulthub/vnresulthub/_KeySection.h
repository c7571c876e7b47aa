#pragma once
// The key sections of one component: the finite-element ids of the element
// that starts at the component's start, of the element that starts nearest
// to mid-length and of the element that ends at the component's end; 0
// where none is found.
struct _KeySection {
    int m_nStart = 0;
    int m_nMiddle = 0;
    int m_nEnd = 0;

    friend bool operator==(const _KeySection&, const _KeySection&) = default;
};
