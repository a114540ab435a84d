#pragma once
// The print commands of the main window: the print dialog of the study on
// show, with the window's beam-list filler for its grid, and the range-table
// preview of the current beam.
class EditSession;
class QWidget;

class PrintCommands {
public:
    PrintCommands(EditSession& session, QWidget* window) : session_(session), window_(window) {}
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    void ShowPrintDialog();
    // The range table of the current beam, with the print settings kept in
    // "Welkor3.ini".
    void cmdPreview_Click();

private:
    EditSession& session_;
    QWidget* window_;
};
