#pragma once
// The kind of length a component is asked for (virtual GetLength). Kinds
// are stored and passed as numbers; 2 is the length along the component's
// control line, the one installation and placement use.
enum COMP_LENGTH_TYPE : int {
    COMP_LENGTH_CONTROL_LINE = 2,
};
