#pragma once
// What a member of a design-code component type may hold: prestressing
// steel, reinforcing bars, stiffening ribs. Types are the numbers of the
// code's component check types; 0 (no type) allows nothing.

// 20 is the partially prestressed member of class A, which the checks
// take as prestressed with 3, 27 and 28: its tendons and bars are laid
// like theirs.
inline bool AllowsPrestress(int kind) {
    return (kind >= 2 && kind <= 5) || kind == 11 || kind == 20 || kind == 22 || kind == 23 || kind == 24 ||
           kind == 27 || kind == 28 || kind == 29;
}

inline bool AllowsBars(int kind) {
    return kind == 2 || kind == 3 || kind == 4 || kind == 8 || kind == 11 || kind == 20 || (kind >= 22 && kind <= 29);
}

inline bool AllowsRibs(int kind) { return kind == 4 || kind == 5 || kind == 29; }

// The code's type of a pier, whose checks ask for its top, bottom and
// mid-height sections.
inline constexpr int kPierComponentType = 26;
