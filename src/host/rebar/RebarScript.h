#pragma once
// The script of "varnel rebar": one editor action a line, run on the open
// editor between data in and data out. Blank lines and lines that begin
// with "#" are passed over.
//   view NAME                 make the viewport of that name current
//   KEYWORD                   start the command (a running one is cancelled)
//   > TEXT                    a typed answer to the running command; ">"
//                             alone is Enter
//   pick X,Y                  a pick: an input of the running command, else
//                             the entity (or construction line) there joins
//                             the selection
//   move X,Y                  a pointer move of the running command
//   dblclick X,Y              a double click on the entity there
//   select NAME[,NAME...]     the entities of the named objects (or
//                             construction lines) in the current viewport
//                             join the selection (and the running command
//                             is told)
//   esc                       cancels the running command, else clears the
//                             selection
//   menu NAME TEXT            the context-menu entry TEXT of the named
//                             object's entity
//   dimtext X,Y TEXT          types TEXT into the dimension there
//   answer OK|Cancel|Yes|No   answers the message box the line before opened
//   file PATH                 answers the file dialog the line before opened
//   dialog ID=VALUE ... ok|cancel
//                             answers the dialog the line before opened, or
//                             the modeless dialog shown: each control takes
//                             its value (an edit its text, a list the entry
//                             of that text, a check box 0 or 1; a value with
//                             blanks in double quotes), then OK or Cancel
//   undo, redo                one step of the document's history
//   list                      lists the viewports and their objects
// A dialog, box or file dialog that the next line does not answer is
// cancelled (a box answers its refusing button). The commands' prompts and
// remarks are printed as the command window shows them. A line that cannot
// be run stops the script with an error naming the line.
#include <functional>

#include "platform/afx/CString.h"

class CRebarDeskView;

namespace host {

// False when the script cannot be read or a line failed.
bool RunRebarScript(CRebarDeskView& view, const CString& path, const std::function<void()>& list);

}  // namespace host
