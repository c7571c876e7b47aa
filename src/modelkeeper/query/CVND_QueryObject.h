#pragma once
// A whole result query as the host shows it: its panes and the grouping of
// its output. The panes come with the query objects; a model query holds
// its query object in memory only.
class CVND_QueryObject {
public:
    CVND_QueryObject() = default;
    ~CVND_QueryObject() = default;
};
