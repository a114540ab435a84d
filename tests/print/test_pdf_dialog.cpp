// PDF output through the real save dialog, as a user picks the file type
// and types a name: the file keeps the name with ".pdf", never the type's
// pattern, and a file there is replaced only when the user says so.
#include <QDir>
#include <QFile>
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
        {{{S::Type, "prev3.txt"}}, "prev3.txt.pdf"},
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

// The program's real file dialogs for the whole test.
class PdfDialogReal : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        app.services = &dialogs;
    }
    void TearDown() override
    {
        Fixture::TearDown();
        app.services = &fake;
    }
    RealFileDialogs dialogs;
};

// Writing over a file asks first, once, about the file that would be
// replaced ("old" stands for "old.pdf"); kept, the file stays as it was.
TEST_F(PdfDialogReal, ReplacingAFileAsksFirst)
{
    RecordingReport(7);
    const QString old = dir.path() + QStringLiteral("/old.pdf");
    dlg印刷& d = Open(1);
    d.optStyle[4]->setChecked(true);
    for (const Services::Answer answer : {Services::Answer::No, Services::Answer::Yes}) {
        const bool replace = answer == Services::Answer::Yes;
        SCOPED_TRACE(replace ? "replaced" : "kept");
        {
            QFile earlier(old);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
            earlier.write("earlier");
        }
        dialogs.messages.clear();
        dialogs.answers = {answer};
        FileDialogUser::WhenShown([this](QFileDialog& fd) {
            FileDialogUser::TypeName(fd, dir.path() + QStringLiteral("/old"));
            FileDialogUser::PressEnter(fd);
        });
        d.cmdPdf->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "old.pdf は既にあります。\n上書きしますか？");
        EXPECT_EQ(dialogs.messages[0].buttons, Services::Buttons::YesNo);
        QFile after(old);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll() == "earlier", !replace);
        if (replace) {
            EXPECT_EQ(PdfPageCount(old), 4);
        }
    }
}

} // namespace
