#pragma once
// The tools of the main window: its menus, tool bars and the two pop-up
// menus, each command one tool with one id.
class ToolBarHost;

namespace MainTools {

void Define(ToolBarHost& host);

} // namespace MainTools
