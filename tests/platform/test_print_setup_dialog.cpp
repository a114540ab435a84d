// The printer set-up as a user meets it: Qt's print dialog on the
// offscreen platform, set to print into a file, answered through its
// widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/PrintSetupDialog.h"
#include "platform/ui/QtServices.h"
#include "support/FileDialogUser.h"
#include "support/ModalGuard.h"

namespace {

QPrintDialog* Shown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintDialog*>(w);
            d != nullptr && d->isVisible() && d->objectName() == QLatin1String(PrintSetupDialog::kObjectName))
            return d;
    return nullptr;
}

// Runs answer in the set-up dialog once it is shown, its PDF printer chosen.
void WhenShown(std::function<void(QPrintDialog&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    ModalGuard* guard = ModalGuard::Find();
    const int claim = guard ? guard->Claim(QString::fromLatin1(PrintSetupDialog::kObjectName)) : 0;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, claim] {
        QPrintDialog* d = Shown();
        if (d == nullptr) return;
        poll->stop();
        poll->deleteLater();
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        if (printers != nullptr) printers->setCurrentIndex(printers->count() - 1);  // the PDF printer
        answer(*d);
        if (ModalGuard* g = ModalGuard::Find()) g->Release(claim);
    });
    poll->start();
}

QLineEdit& FileBox(QPrintDialog& d) { return *d.findChild<QLineEdit*>(QStringLiteral("filename")); }

void Confirm(QPrintDialog& d)
{
    auto* buttons = d.findChild<QDialogButtonBox*>();
    for (QAbstractButton* b : buttons->buttons())
        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button confirms the set-up";
    d.reject();
}

// A name typed into the file box.
void TypeFile(QPrintDialog& d, const QString& name)
{
    QLineEdit& box = FileBox(d);
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, name);
}

// A file named in the set-up without ".pdf" gets it, as every save
// dialog's name gets its type's extension; a name ending in it stays.
TEST(PrintSetupDialog, AFileNamedWithoutPdfPrintsIntoOneWithIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* typed;
        const char* file;
    };
    const Case cases[] = {
        {"pd1", "pd1.pdf"},
        {"pd2.PDF", "pd2.PDF"},
        {"pd3.txt", "pd3.txt.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("start.pdf")));
        WhenShown([&](QPrintDialog& d) {
            TypeFile(d, dir.filePath(QString::fromLatin1(c.typed)));
            Confirm(d);
        });
        QtServices services;
        EXPECT_TRUE(services.PrinterSetup(printer));
        EXPECT_EQ(printer.outputFileName().toStdString(), dir.filePath(QString::fromLatin1(c.file)).toStdString());
    }
}

// The printer's name shows whole in its list.
TEST(PrintSetupDialog, ThePrintersNameShowsWhole)
{
    std::vector<std::string> cut;
    WhenShown([&cut](QPrintDialog& d) {
        auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        QStyleOptionComboBox option;
        option.initFrom(printers);
        const QRect field =
            printers->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, printers);
        for (int i = 0; i < printers->count(); ++i) {
            const QString name = printers->itemText(i);
            if (printers->fontMetrics().horizontalAdvance(name) > field.width()) cut.push_back(name.toStdString());
        }
        d.reject();
    });
    QPrinter printer(QPrinter::HighResolution);
    QtServices services;
    EXPECT_FALSE(services.PrinterSetup(printer));
    EXPECT_EQ(cut, std::vector<std::string>{});
}

// "..." opens the program's own file dialog, every column whole; the name
// chosen there, with ".pdf" added, becomes the file printed into.
TEST(PrintSetupDialog, TheFileChooserIsTheProgramsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int shortBy = 0;
    bool chooserShown = false;
    WhenShown([&](QPrintDialog& d) {
        FileDialogUser::WhenShown([&](QFileDialog& fd) {
            chooserShown = true;
            QTreeView& list = FileDialogUser::List(fd);
            int total = 0;
            for (int col = 0; col < list.header()->count(); ++col) total += list.header()->sectionSize(col);
            shortBy = total - list.viewport()->width();
            FileDialogUser::TypeName(fd, QStringLiteral("pd4"));
            FileDialogUser::PressEnter(fd);
        });
        auto* browse = d.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
        ASSERT_NE(browse, nullptr);
        QTest::mouseClick(browse, Qt::LeftButton);
        EXPECT_EQ(FileBox(d).text().toStdString(), dir.filePath(QStringLiteral("pd4.pdf")).toStdString());
        Confirm(d);
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("start.pdf")));
    QtServices services;
    EXPECT_TRUE(services.PrinterSetup(printer));
    EXPECT_TRUE(chooserShown);
    EXPECT_LE(shortBy, 0) << "the columns go past the list";
    EXPECT_EQ(printer.outputFileName().toStdString(), dir.filePath(QStringLiteral("pd4.pdf")).toStdString());
}

} // namespace
