// A project saved through the real save dialog, as a user picks the file
// type and types a name: the file keeps the name with the type's extension,
// the open dialog lists it, and a file there is replaced only when the user
// says so.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

#include "AppFixture.h"
#include "tests/support/FileDialogUser.h"
#include "tests/support/RealFileDialogs.h"

namespace {

class SaveDialog : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app.services = &dialogs;  // before the window makes its dialog object
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        app.services = &fake;
    }
    RealFileDialogs dialogs;
};

TEST_F(SaveDialog, TheSavedFileKeepsItsNameWithTheTypesExtension)
{
    using S = FileDialogUser::Step;
    const QString folder = dir.path() + QStringLiteral("/物件");
    ASSERT_TRUE(QDir().mkpath(folder));
    Open();
    // The project's file is to be in the folder: the dialog proposes it there.
    app.gstrProjectFile = (folder + QStringLiteral("/案件.WKR")).toStdString();
    struct Case {
        std::vector<FileDialogUser::Step> steps;
        const char* saved;
    };
    const Case cases[] = {
        {{{S::Choose}}, "案件.WKR"},
        {{{S::Type, "typed2.WKR"}, {S::Choose}}, "typed2.WKR"},
        {{{S::Type, "a3"}, {S::Choose}}, "a3.WKR"},
        {{{S::Choose}, {S::Type, "b4"}}, "b4.WKR"},
        {{{S::Type, "c5.wkr"}}, "c5.wkr"},
        {{{S::Type, "proj3.txt"}}, "proj3.txt.WKR"},
    };
    std::set<std::string> saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        const QString name = QString::fromUtf8(c.saved);
        FileDialogUser::WhenShown([&c](QFileDialog& d) { FileDialogUser::SaveWith(d, c.steps); });
        w->ExecToolCommand("mnuFileSaveReName");
        EXPECT_TRUE(QFileInfo(folder + u'/' + name).isFile());
        EXPECT_EQ(app.gstrProjectFile, (folder + u'/' + name).toStdString());
        EXPECT_EQ(w->Caption(), std::string(c.saved) + " - " + modMain::kTitle);
        saved.insert(c.saved);
    }
    std::set<std::string> files;
    for (const QString& f : QDir(folder).entryList(QDir::Files)) files.insert(f.toStdString());
    EXPECT_EQ(files, saved);
    EXPECT_TRUE(dialogs.messages.empty());

    std::set<std::string> listed;
    FileDialogUser::WhenShown([&](QFileDialog& d) {
        for (const QModelIndex& i : FileDialogUser::Listed(d, static_cast<int>(saved.size())))
            listed.insert(i.data().toString().toStdString());
        d.reject();
    });
    w->ExecToolCommand("mnuFileOpen");
    EXPECT_EQ(listed, saved);
}

// Saving over a file asks first, and about the file that would be replaced:
// "kept" stands for "kept.WKR", "old.txt" for "old.txt.WKR". Kept, the file,
// the project's file name and its unsaved changes stay, and the dialog
// stays open for another name; replaced, the file holds the project.
TEST_F(SaveDialog, ReplacingAFileAsksFirst)
{
    const QString folder = dir.path() + QStringLiteral("/物件");
    ASSERT_TRUE(QDir().mkpath(folder));
    Open();
    struct Case {
        const char* typed;
        const char* replaced;  // the file that is there
        QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {"kept", "kept.WKR", QMessageBox::No},
        {"kept", "kept.WKR", QMessageBox::Yes},
        {"old.txt", "old.txt.WKR", QMessageBox::No},
        {"kept.WKR", "kept.WKR", QMessageBox::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.answer == QMessageBox::Yes ? ", replaced" : ", kept"));
        const QString path = folder + u'/' + QString::fromUtf8(c.replaced);
        {
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
            earlier.write("earlier");
        }
        const std::string before = (folder + QStringLiteral("/案件.WKR")).toStdString();
        app.gstrProjectFile = before;
        store().SetModified(true);
        const FileDialogUser::BoxAnswer question(c.answer);
        bool stayed = false;
        FileDialogUser::WhenShown([&](QFileDialog& d) {
            FileDialogUser::TypeName(d, QString::fromUtf8(c.typed));
            FileDialogUser::PressEnter(d);
            stayed = d.isVisible();
            if (stayed) d.reject();
        });
        w->ExecToolCommand("mnuFileSaveReName");
        const bool replace = c.answer == QMessageBox::Yes;
        EXPECT_TRUE(question.Shown());
        EXPECT_TRUE(question.Text().startsWith(QString::fromUtf8(c.replaced) + u' ')) << question.Text().toStdString();
        EXPECT_EQ(stayed, !replace);
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll() == "earlier", !replace);
        EXPECT_EQ(app.gstrProjectFile, replace ? path.toStdString() : before);
        EXPECT_EQ(store().GetModified(), !replace);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
