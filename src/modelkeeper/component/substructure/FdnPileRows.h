#pragma once
// The pile layout of a cap: rows of piles, each pile a (first, second) pair
// relative to the cap's centre, the first along the foundation direction.
#include <utility>
#include <vector>

using FdnPileRows = std::vector<std::vector<std::pair<double, double>>>;
