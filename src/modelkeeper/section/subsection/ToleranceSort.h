#pragma once
// Ordering of section records by tolerant comparisons. Values that agree
// within a tolerance compare as neither before nor after, and such
// "equality" is not transitive (0, 0.0008 and 0.0016 at 0.001), so the
// comparisons are no strict weak order: std::sort may then run past the
// ends of the list. An insertion sort only ever compares neighbours inside
// the list, keeps records that compare equal in the order they came, and
// gives the same answer for the same input every time.
#include <iterator>
#include <utility>

// Each element moves in front of the earlier ones it is before, stopping at
// the first one it is not before.
template <class Iterator, class Before>
void InsertionSort(Iterator first, Iterator last, Before before) {
    if (first == last) return;
    for (Iterator next = std::next(first); next != last; ++next) {
        auto moving = std::move(*next);
        Iterator place = next;
        while (place != first) {
            Iterator previous = std::prev(place);
            if (!before(moving, *previous)) break;
            *place = std::move(*previous);
            place = previous;
        }
        *place = std::move(moving);
    }
}
