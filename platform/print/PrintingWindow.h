#pragma once
// The small window shown while a document goes to the printer: where it
// goes, which page is being sent, and a button that stops the job after
// the page in hand. It lets the program's events through between pages so
// the button can be pressed, and blocks every other window meanwhile.
#include <QString>
#include <QWidget>

#include "PrintFont.h"

class QLabel;
class QPrinter;
class QPushButton;

// The printer's name and its port (the file when printing to one) as the
// printing window and the messages name them.
struct PrintTarget {
    QString Name;
    QString Port;
};
PrintTarget DescribePrinter(const QPrinter& printer);

class PrintingWindow : public QWidget {
public:
    struct Texts {
        QString Caption;
        QString Device;  // "%s" the printer, then "%s" the port
        QString Page;    // "%d" the page number
        QString Cancel;
        PrintFont Font;
    };

    PrintingWindow(const Texts& texts, const PrintTarget& target, QWidget* owner = nullptr);
    ~PrintingWindow() override;

    // Shows page n as the one being sent and lets pending events run;
    // false, with nothing shown, once the cancel button has been pressed
    // (while an earlier page was shown).
    bool Page(int n);
    bool Cancelled() const { return cancelled_; }

    QLabel* DeviceLine() const { return device_; }
    QLabel* PageLine() const { return page_; }
    QPushButton* CancelButton() const { return cancel_; }

    // "%s" and "%d" in a text filled from the arguments, in order.
    static QString Fill(QString pattern, const QStringList& values);

private:
    Texts texts_;
    QLabel* device_;
    QLabel* page_;
    QPushButton* cancel_;
    bool cancelled_ = false;
};
