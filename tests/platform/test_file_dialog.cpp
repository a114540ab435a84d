// The program's file dialogs as a user meets them: Qt's own dialog on the
// offscreen platform, answered through its widgets (tests/support/
// FileDialogUser.h).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/ui/FileDialog.h"
#include "platform/ui/QtServices.h"
#include "platform/ui/Translations.h"
#include "support/FileDialogUser.h"
#include "support/QtJapanese.h"

namespace {

constexpr const char* kProject = "ウェルコルⅡ工法検討システムファイル(*.WKR)|*.WKR|";
constexpr const char* kPdf = "PDFファイル (*.pdf)|*.pdf|";

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

using FileDialogUser::List;
using FileDialogUser::Listed;
using FileDialogUser::Step;

// What the save dialog answers when the user takes the steps in folder,
// the dialog proposing proposed there.
std::string SaveAs(const std::string& filter, const QString& folder, const QString& proposed,
                   const std::vector<Step>& steps)
{
    FileDialogUser::WhenShown([&steps](QFileDialog& d) { FileDialogUser::SaveWith(d, steps); });
    QtServices services;
    return services.GetSaveFileName("保存", filter, (folder + u'/' + proposed).toStdString()).value_or("(cancelled)");
}

// Choosing the type names the extension a name gets; it never puts the
// type's pattern into the name. A name typed with another case of the
// extension keeps it while the type is not chosen again; a name ending in
// anything else gets the extension after what it ends in.
TEST(FileDialog, ASaveTakesTheChosenTypesExtensionNeverItsPattern)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    using S = Step;
    struct Case {
        const char* filter;
        const char* proposed;
        std::vector<Step> steps;
        const char* chosen;
    };
    const Case cases[] = {
        {kProject, "案件.WKR", {{S::Choose}}, "案件.WKR"},
        {kProject, "案件.WKR", {{S::Type, "typed1.WKR"}, {S::Choose}}, "typed1.WKR"},
        {kProject, "案件.WKR", {{S::Type, "a2"}, {S::Choose}}, "a2.WKR"},
        {kProject, "案件.WKR", {{S::Choose}, {S::Type, "b3"}}, "b3.WKR"},
        {kProject, "案件.WKR", {{S::Type, "c4.wkr"}}, "c4.wkr"},
        {kProject, "案件.WKR", {{S::Type, "d5.wkr"}, {S::Choose}}, "d5.WKR"},
        {kProject, "案件.WKR", {{S::Type, "e6"}}, "e6.WKR"},
        {kPdf, "物件_耐力図.pdf", {{S::Choose}}, "物件_耐力図.pdf"},
        {kPdf, "物件_耐力図.pdf", {{S::Type, "f7"}, {S::Choose}}, "f7.pdf"},
        {kPdf, "物件_耐力図.pdf", {{S::Type, "g8.PDF"}}, "g8.PDF"},
        {kProject, "案件.WKR", {{S::Type, "proj3.txt"}}, "proj3.txt.WKR"},
        {kPdf, "物件_耐力図.pdf", {{S::Type, "prev3.txt"}}, "prev3.txt.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(SaveAs(c.filter, folder, QString::fromUtf8(c.proposed), c.steps),
                  (folder + u'/' + QString::fromUtf8(c.chosen)).toStdString());
    }
}

// Names of the type are listed whatever their letter case; other files not.
TEST(FileDialog, TheOpenDialogListsTheTypeInAnyLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.WKR", "b.wkr", "c.Wkr", "d.txt", "e.WKR.bak"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    std::set<std::string> listed;
    FileDialogUser::WhenShown([&listed](QFileDialog& d) {
        for (const QModelIndex& i : Listed(d, 4)) listed.insert(i.data().toString().toStdString());
        d.reject();
    });
    QtServices services;
    EXPECT_FALSE(services.GetOpenFileName("開く", kProject, dir.path().toStdString()).has_value());
    EXPECT_EQ(listed, (std::set<std::string>{"a.WKR", "b.wkr", "c.Wkr", "sub"}));
}

// A name typed into the open dialog is the file of that name, or else the
// file of that name with the type's extension; a name that is neither is
// told, and the dialog stays for another, as it does going into a folder.
TEST(FileDialog, TheOpenDialogFindsANameTypedWithoutItsExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"proj4.WKR", "proj5", "proj5.WKR"}) Touch(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("proj6")));
    Touch(dir.filePath(QStringLiteral("proj6.WKR")));
    struct Case {
        const char* typed;
        const char* opened;  // "" when nothing is
        bool told;
    };
    const Case cases[] = {
        {"proj4", "proj4.WKR", false},
        {"proj4.WKR", "proj4.WKR", false},
        {"proj5", "proj5", false},  // the name alone is a file
        {"proj6", "", false},       // a folder: gone into
        {"none", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const FileDialogUser::BoxAnswer notFound(QMessageBox::Ok);
        bool stayed = false;
        FileDialogUser::WhenShown([&](QFileDialog& d) {
            FileDialogUser::TypeName(d, QString::fromLatin1(c.typed));
            FileDialogUser::PressEnter(d);
            stayed = d.isVisible();
            if (stayed) d.reject();
        });
        QtServices services;
        const std::optional<std::string> opened = services.GetOpenFileName("開く", kProject, dir.path().toStdString());
        const bool found = *c.opened != '\0';
        EXPECT_EQ(opened.value_or(""), found ? dir.filePath(QString::fromLatin1(c.opened)).toStdString() : "");
        EXPECT_EQ(stayed, !found);
        EXPECT_EQ(notFound.Shown(), c.told);
        if (c.told) {
            EXPECT_TRUE(notFound.Text().startsWith(QString::fromLatin1(c.typed) + u'\n')) << notFound.Text().toStdString();
        }
    }
}

// The list's type names, as a Japanese desktop gives them.
TEST(FileDialog, TypeNamesOfTheList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    struct Case {
        const char* name;
        const char* type;
    };
    const Case cases[] = {
        {"案件.WKR", "ウェルコルⅡ工法検討システムファイル"},
        {"b.wkr", "ウェルコルⅡ工法検討システムファイル"},
        {"memo.txt", "TXT ファイル"},
        {"README", "ファイル"},
        {"sub", "フォルダー"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        if (!QFileInfo::exists(path)) Touch(path);
        EXPECT_EQ(FileDialog::TypeOf(kProject, QFileInfo(path)).toStdString(), c.type) << c.name;
    }
    EXPECT_EQ(FileDialog::TypeOf(kPdf, QFileInfo(dir.filePath("案件.WKR"))).toStdString(), "WKR ファイル");
}

struct Japanese {
    std::vector<QTranslator*> translators = Translations::InstallJapanese();
    ~Japanese()
    {
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

// What the open dialog shows at its first size: the columns' titles and
// the files' types in Japanese, and every column whole, its title and the
// longest text it holds (the date as the system writes it) within its
// width and the columns within the list.
TEST(FileDialog, WordsAreJapaneseAndColumnsWholeAtFirstSize)
{
    if (!QtJapaneseAvailable()) {
        if (std::getenv("CI") != nullptr) FAIL() << "qt6-translations-l10n is not installed (scripts/setup.sh)";
        GTEST_SKIP() << "Qt's Japanese catalogue is not installed (package qt6-translations-l10n)";
    }
    const Japanese japanese;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Touch(dir.filePath(QStringLiteral("新築工事.WKR")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("過去の物件")));
    std::vector<std::string> titles, types;
    std::vector<std::string> cut;
    FileDialogUser::WhenShown([&](QFileDialog& d) {
        const std::vector<QModelIndex> rows = Listed(d, 2);
        QTreeView& list = List(d);
        const QAbstractItemModel& m = *list.model();
        const QHeaderView& header = *list.header();
        const QFontMetrics fm(list.font());
        int total = 0;
        for (int col = 0; col < 4; ++col) {
            titles.push_back(m.headerData(col, Qt::Horizontal).toString().toStdString());
            const int width = header.sectionSize(col);
            total += width;
            if (header.sectionSizeHint(col) > width) cut.push_back("title of column " + std::to_string(col));
            if (col == 0) continue;  // long names may be cut, as everywhere
            for (const QModelIndex& r : rows) {
                const QString text = m.index(r.row(), col, list.rootIndex()).data().toString();
                if (col == 2) types.push_back(text.toStdString());
                if (fm.horizontalAdvance(text) > width) cut.push_back(text.toStdString());
            }
        }
        if (total > list.viewport()->width()) cut.push_back("the columns go past the list");
        d.reject();
    });
    QtServices services;
    services.GetOpenFileName("開く", kProject, dir.path().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"名前", "サイズ", "タイプ", "更新日"}));
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::string>{"ウェルコルⅡ工法検討システムファイル", "フォルダー"}));
    EXPECT_EQ(cut, std::vector<std::string>{});
}

} // namespace
