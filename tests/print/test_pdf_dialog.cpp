// PDF output through the real save dialog, as a user picks the file type
// and types a name: the file keeps the name with ".pdf", never the type's
// pattern.
#include <QDir>
#include <QFileInfo>
#include <set>

#include "PrintDialogFixture.h"
#include "tests/support/FileDialogUser.h"
#include "tests/support/RealFileDialogs.h"

namespace {

using namespace PrintDialogTest;
using PdfDialog = Fixture;

TEST_F(PdfDialog, TheWrittenFileKeepsItsNameWithTheTypesExtension)
{
    using S = FileDialogUser::Step;
    RecordingReport(7);
    const QString folder = dir.path() + QStringLiteral("/出力");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The project's file is in the folder: the dialog proposes the PDF there.
    app.gstrProjectFile = (folder + QStringLiteral("/案件.WKR")).toStdString();
    RealFileDialogs dialogs;
    app.services = &dialogs;
    struct Case {
        std::vector<FileDialogUser::Step> steps;
        const char* written;
    };
    const Case cases[] = {
        {{{S::Choose}}, "テスト物件_断面算定表.pdf"},
        {{{S::Type, "f7"}, {S::Choose}}, "f7.pdf"},
        {{{S::Type, "g8.PDF"}}, "g8.PDF"},
        {{{S::Type, "h9.pdf"}, {S::Choose}}, "h9.pdf"},
    };
    std::set<std::string> written;
    dlg印刷& d = Open(1);
    d.optStyle[4]->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const QString name = QString::fromUtf8(c.written);
        FileDialogUser::WhenShown([&c](QFileDialog& fd) { FileDialogUser::SaveWith(fd, c.steps); });
        d.cmdPdf->click();
        EXPECT_EQ(PdfPageCount(folder + u'/' + name), 4);
        written.insert(c.written);
    }
    std::set<std::string> files;
    for (const QString& f : QDir(folder).entryList(QDir::Files)) files.insert(f.toStdString());
    EXPECT_EQ(files, written);
    EXPECT_TRUE(dialogs.messages.empty());
    app.services = &fake;
}

} // namespace
