#pragma once
// What the post-processor library does when it is loaded. Nothing links
// against the library: it makes itself known to ModelKeeper and to the
// block store here.

class CVnResultHubBase;

// The creator kept in the working database: a new post-processor, null
// when it cannot be allocated.
CVnResultHubBase* CreateResultHub();

// The start-up, in its order: the creator into the working database, the
// block types, the operator table of the permitted-value formulas, the
// result-file version and the integer texts of the result paths. The
// library runs it once from its static initialiser; true when it ran.
bool StartResultHub();
