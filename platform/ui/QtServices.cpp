#include "QtServices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QInputDialog>
#include <QMessageBox>
#include <chrono>
#include <thread>

#include "FileDialog.h"
#include "PrintSetupDialog.h"
#include "platform/zQJShellEx.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QWidget* Parent() { return QApplication::activeWindow(); }

QMessageBox::StandardButtons ButtonsOf(Services::Buttons b)
{
    using B = Services::Buttons;
    switch (b) {
    case B::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case B::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case B::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case B::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case B::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case B::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(Services::Icon i)
{
    using I = Services::Icon;
    switch (i) {
    case I::Critical: return QMessageBox::Critical;
    case I::Question: return QMessageBox::Question;
    case I::Exclamation: return QMessageBox::Warning;
    case I::Information: return QMessageBox::Information;
    case I::None: break;
    }
    return QMessageBox::NoIcon;
}

Services::Answer AnswerOf(int button)
{
    using A = Services::Answer;
    switch (button) {
    case QMessageBox::Cancel: return A::Cancel;
    case QMessageBox::Abort: return A::Abort;
    case QMessageBox::Retry: return A::Retry;
    case QMessageBox::Ignore: return A::Ignore;
    case QMessageBox::Yes: return A::Yes;
    case QMessageBox::No: return A::No;
    default: return A::Ok;
    }
}

// Closing the box without a button answers as Escape did: Cancel where there
// is one, else the only button, else No.
Services::Answer EscapeAnswer(Services::Buttons b)
{
    using B = Services::Buttons;
    using A = Services::Answer;
    switch (b) {
    case B::Ok: return A::Ok;
    case B::YesNo: return A::No;
    case B::AbortRetryIgnore: return A::Abort;
    default: return A::Cancel;
    }
}

} // namespace

QtServices::~QtServices()
{
    SetBusy(false);
}

namespace {

// A title bar shows the title only as wide as the window: a short message
// is widened to keep the program's title whole beside the bar's icon and
// buttons.
void KeepTitleWhole(QMessageBox& box)
{
    constexpr int kIconAndButtons = 136;  // px
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kIconAndButtons;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

Services::Answer QtServices::MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    QMessageBox box(IconOf(icon), Q(title), Q(text), ButtonsOf(buttons), Parent());
    KeepTitleWhole(box);
    const int chosen = box.exec();
    if (box.clickedButton() == nullptr) return EscapeAnswer(buttons);
    return AnswerOf(chosen);
}

std::optional<std::string> QtServices::InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText)
{
    bool ok = false;
    const QString s = QInputDialog::getText(Parent(), Q(title), Q(prompt), QLineEdit::Normal, Q(defaultText), &ok);
    if (!ok) return std::nullopt;
    return s.toStdString();
}

std::optional<std::string> QtServices::GetSaveFileName(const std::string& title, const std::string& filter,
                                                       const std::string& initialName)
{
    return FileDialog::Run(Parent(), FileDialog::Mode::Save, title, filter, initialName);
}

std::optional<std::string> QtServices::GetNewFileName(const std::string& title, const std::string& filter,
                                                      const std::string& initialName)
{
    return FileDialog::Run(Parent(), FileDialog::Mode::SaveNoAsking, title, filter, initialName);
}

std::optional<std::string> QtServices::GetOpenFileName(const std::string& title, const std::string& filter,
                                                       const std::string& startFolder)
{
    return FileDialog::Run(Parent(), FileDialog::Mode::Open, title, filter, startFolder);
}

void QtServices::Beep() { QApplication::beep(); }

int32_t QtServices::ShellOpen(const std::string& file, const std::string& folder)
{
    return zQJShellEx::ShellExec(Parent(), file, folder, 5, "open");
}

void QtServices::PumpEvents() { QCoreApplication::processEvents(); }

void QtServices::Sleep(int32_t milliseconds)
{
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// On or off, as the screen's mouse pointer was: not counted.
void QtServices::SetBusy(bool busy)
{
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

bool QtServices::PrinterSetup(QPrinter& printer) { return PrintSetupDialog::Run(printer, Parent()); }
