// The original's dialog filters as Qt name filters, and which names they let
// through.
#include <gtest/gtest.h>

#include "platform/widgets/FileFilter.h"

namespace {

constexpr const char* kProject = "ウェルコルⅡ工法検討システムファイル(*.WKR)|*.WKR|";

// The pattern goes to Qt as written: a save dialog copies the suffix of the
// chosen type's first pattern into the name ("x.[wW][kK][rR]" was saved).
TEST(FileFilter, ProjectFilterBecomesOneQtFilterWithThePlainPattern)
{
    const QStringList qt = FileFilter::ToQt(kProject);
    ASSERT_EQ(qt.size(), 1);
    EXPECT_EQ(qt[0].toStdString(), "ウェルコルⅡ工法検討システムファイル(*.WKR) (*.WKR)");
    EXPECT_EQ(FileFilter::ToQt("Two|*.WKR;*.bak|")[0].toStdString(), "Two (*.WKR *.bak)");
}

// The extension a saved name gets from its type, and the type's name in
// the file list.
TEST(FileFilter, SuffixAndTypeNameOfAnEntry)
{
    struct Case {
        const char* filter;
        const char* suffix;
        const char* typeName;
    };
    const Case cases[] = {
        {kProject, "WKR", "ウェルコルⅡ工法検討システムファイル"},
        {"PDFファイル (*.pdf)|*.pdf|", "pdf", "PDFファイル"},
        {"Text|*.txt;*.csv|", "txt", "Text"},
        {"All|*.*|", "", "All"},
        {"Any|*|", "", "Any"},
        {"Backups|a*|", "", "Backups"},
        {"Odd|*.w?r|", "", "Odd"},
        {"Archive|*.tar.gz|", "", "Archive"},
        {"(*.dat)|*.dat|", "dat", "(*.dat)"},  // nothing but the patterns: kept
    };
    for (const Case& c : cases) {
        const auto entries = FileFilter::Parse(c.filter);
        ASSERT_EQ(entries.size(), 1u) << c.filter;
        EXPECT_EQ(FileFilter::Suffix(entries[0]), c.suffix) << c.filter;
        EXPECT_EQ(FileFilter::TypeName(entries[0]), c.typeName) << c.filter;
    }
}

TEST(FileFilter, PairsSplitAndSeveralPatterns)
{
    const auto entries = FileFilter::Parse("Text (*.txt;*.csv)|*.txt; *.csv|All|*.*");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].description, "Text (*.txt;*.csv)");
    EXPECT_EQ(entries[0].patterns, (std::vector<std::string>{"*.txt", "*.csv"}));
    EXPECT_EQ(FileFilter::ToQt("All|*.*")[0].toStdString(), "All (*)");
    EXPECT_TRUE(FileFilter::ToQt("").isEmpty());
    EXPECT_TRUE(FileFilter::Parse("only a description").empty());
}

TEST(FileFilter, Matches)
{
    struct Case {
        const char* filter;
        int index;
        const char* name;
        bool expected;
    };
    const Case cases[] = {
        {kProject, 0, "a.WKR", true},
        {kProject, 0, "b.wkr", true},
        {kProject, 0, "ビル新築.Wkr", true},
        {kProject, 0, "a.WKR.bak", false},
        {kProject, 0, "aWKR", false},
        {kProject, 1, "a.WKR", false},  // no such entry
        {kProject, -1, "a.WKR", false},
        {"Text|*.txt;*.csv|All|*.*", 0, "x.CSV", true},
        {"Text|*.txt;*.csv|All|*.*", 0, "x.doc", false},
        {"Text|*.txt;*.csv|All|*.*", 1, "README", true},  // "*.*" is every file
        {"One|?.dat|", 0, "階.dat", true},                  // "?" is one character
        {"One|?.dat|", 0, "ab.dat", false},
        {"Star|a*b*c|", 0, "aXbYbZc", true},
        {"Star|a*b*c|", 0, "aXbYbZ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileFilter::Matches(c.filter, c.index, c.name), c.expected) << c.filter << " " << c.name;
}

// One rule for every name typed into a file dialog: the type's extension
// is added unless the name ends in it, in any letter case; what the name
// ends in otherwise is part of the name. The open dialog looks for the
// same name when the one typed is no file.
TEST(FileFilter, ATypedNameGetsTheTypesExtensionUnlessItEndsInIt)
{
    struct Case {
        const char* typed;
        const char* suffix;
        const char* name;
    };
    const Case cases[] = {
        {"/home/u/proj3.txt", "WKR", "/home/u/proj3.txt.WKR"},
        {"/home/u/prev3.txt", "pdf", "/home/u/prev3.txt.pdf"},
        {"pd1", "pdf", "pd1.pdf"},
        {"/home/u/a.WKR", "WKR", "/home/u/a.WKR"},
        {"/home/u/a.wkr", "WKR", "/home/u/a.wkr"},
        {"/home/u/g8.PDF", "pdf", "/home/u/g8.PDF"},
        {"/home/u/aWKR", "WKR", "/home/u/aWKR.WKR"},        // no dot before it
        {"/home/u/a.WKRX", "WKR", "/home/u/a.WKRX.WKR"},
        {"/home/u/a.", "WKR", "/home/u/a.WKR"},             // the dot not doubled
        {"/home/u/my.folder/a", "WKR", "/home/u/my.folder/a.WKR"},
        {"/home/u/物件.WKR", "WKR", "/home/u/物件.WKR"},
        {"/home/u/.WKR", "WKR", "/home/u/.WKR.WKR"},        // a name of the ending alone
        {"/home/u/", "WKR", "/home/u/"},                    // a folder
        {"", "WKR", ""},
        {"/home/u/a.txt", "", "/home/u/a.txt"},             // "*.*" names no extension
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileFilter::WithSuffix(c.typed, c.suffix), c.name) << c.typed << " " << c.suffix;
    EXPECT_EQ(FileFilter::SuffixAt("Text|*.txt|All|*.*|", 0), "txt");
    EXPECT_EQ(FileFilter::SuffixAt("Text|*.txt|All|*.*|", 1), "");
    EXPECT_EQ(FileFilter::SuffixAt("Text|*.txt|All|*.*|", 2), "");
}

} // namespace
