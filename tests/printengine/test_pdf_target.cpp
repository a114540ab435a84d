// Where a PDF goes: every way the program writes one replaces its file in
// one rename from a working file of its own, so two exports to one name,
// a killed export, a full disk, a read-only or linked file and a long name
// never cost the user a PDF.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PrintTestSupport.h"
#include "common/NumText.h"
#include "platform/print/PdfStream.h"
#include "platform/print/PdfTarget.h"
#include "platform/print/PdfOut.h"
#include "platform/print/PdfWriter.h"
#include "platform/print/PrintPage.h"
#include "platform/print/PrinterOut.h"
#include "support/ChildProcess.h"
#include "support/DropPrivileges.h"
#include "support/PdfPages.h"
#include "support/StrictPdf.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The ways a PDF file is written: the print dialog's streamed output, the
// program's writer from kept pages, Qt's writer, and a printer printing
// into a file.
enum class Way { Streamed, Direct, QtWriter, PrintToFile };

const char* Name(Way way)
{
    switch (way) {
    case Way::Streamed: return "streamed";
    case Way::Direct: return "direct";
    case Way::QtWriter: return "Qt's writer";
    case Way::PrintToFile: return "print to file";
    }
    return "?";
}

bool Export(Way way, const std::vector<PrintPage>& pages, const std::string& path)
{
    switch (way) {
    case Way::Streamed: {
        PdfStream stream(path);
        for (const PrintPage& page : pages) stream.Add(page);
        return stream.Finish();
    }
    case Way::Direct: return PrintPageOut::WritePdfDirect(pages, QString::fromStdString(path));
    case Way::QtWriter:
        return PrintPageOut::WritePdf(pages, QString::fromStdString(path), PrintPageOut::PdfWriterKind::Qt);
    case Way::PrintToFile: {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        const bool done = PrintPageOut::Print(pages, printer);
        EXPECT_EQ(printer.outputFileName().toStdString(), path) << "the printer keeps the file chosen";
        return done;
    }
    }
    return false;
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name in the folder, hidden ones too.
std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The names a file manager shows.
std::set<std::string> Visible(const std::string& folder)
{
    std::set<std::string> names;
    for (const std::string& n : Entries(folder))
        if (!n.starts_with('.')) names.insert(n);
    return names;
}

int PageCount(const std::string& pdf)
{
    const std::string info = PdfPages::RunTool("pdfinfo", {QString::fromStdString(pdf)});
    const size_t at = info.find("Pages:");
    if (at == std::string::npos) return -1;
    size_t i = at + 6;
    while (i < info.size() && info[i] == ' ') ++i;
    int n = 0;
    for (; i < info.size() && info[i] >= '0' && info[i] <= '9'; ++i) n = n * 10 + (info[i] - '0');
    return n;
}

mode_t Mode(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class PdfTargets : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ASSERT_TRUE(tmp_.isValid());
        folder_ = tmp_.path().toStdString();
    }

    // A document of this many pages, each with a few lines of text and a
    // table, so a file takes a while to write.
    static std::vector<PrintPage> Document(int pages)
    {
        VSPrinter vs;
        vs.StartDoc();
        for (int p = 1; p <= pages; ++p) {
            if (p > 1) vs.NewPage();
            vs.FontName(p % 2 ? "ＭＳ 明朝" : "Times New Roman");
            vs.FontSize(10);
            for (int line = 0; line < 30; ++line) {
                vs.CurrentX(1080);
                vs.CurrentY(1080 + line * 300);
                vs.Text("ページ " + NumText::FromDouble(p) + " 行 " + NumText::FromDouble(line) +
                        "：梁端から孔中心までの寸法 Lh≧0.4・Drc H-400x200x8x13");
            }
        }
        vs.EndDoc();
        return vs.Pages();
    }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    // An earlier report under the name.
    void OldReport(const std::string& path)
    {
        ASSERT_TRUE(PrintPageOut::WritePdfDirect(Document(1), QString::fromStdString(path)));
        old_ = Bytes(path);
        ASSERT_FALSE(old_.empty());
    }

    QTemporaryDir tmp_;
    std::string folder_;
    std::string old_;
};

constexpr Way kOwnWriters[] = {Way::Streamed, Way::Direct};
constexpr Way kAllWays[] = {Way::Streamed, Way::Direct, Way::QtWriter, Way::PrintToFile};

// Two programs export one report to one name at once, again and again:
// each says it succeeded, and the name always holds a whole PDF of one of
// them.
TEST_F(PdfTargets, TwoExportsToOneNameLeaveAWholePdfAndNoFalseSuccess)
{
    const std::vector<PrintPage> first = Document(24);
    const std::vector<PrintPage> second = Document(17);
    for (Way way : kOwnWriters) {
        SCOPED_TRACE(Name(way));
        const std::string pdf = Path(std::string("shared-") + Name(way) + ".pdf");
        OldReport(pdf);
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            int go[2];
            ASSERT_EQ(::pipe(go), 0);
            const auto exporter = [&](const std::vector<PrintPage>& pages) {
                return ChildProcess::Start([&] {
                    char c = 0;
                    if (::read(go[0], &c, 1) != 1) return 3;
                    return Export(way, pages, pdf) ? 0 : 1;
                });
            };
            const pid_t a = exporter(first);
            const pid_t b = exporter(second);
            ASSERT_EQ(::write(go[1], "gg", 2), 2);
            const int aSaid = ChildProcess::ExitCode(ChildProcess::Wait(a, 120s));
            const int bSaid = ChildProcess::ExitCode(ChildProcess::Wait(b, 120s));
            ::close(go[0]);
            ::close(go[1]);
            EXPECT_EQ(aSaid, 0);
            EXPECT_EQ(bSaid, 0);
            EXPECT_STRICT_PDF(QString::fromStdString(pdf));
            const int pages = PageCount(pdf);
            EXPECT_TRUE((pages == 24 && aSaid == 0) || (pages == 17 && bSaid == 0)) << pages << " pages";
        }
        EXPECT_EQ(Entries(folder_), std::set<std::string>{fs::path(pdf).filename().string()});
        fs::remove(pdf);
    }
}

// A program killed while it streams a report into a file: the old file
// stays, nothing new is in sight, and the next export into the folder
// clears what the killed one left.
TEST_F(PdfTargets, AKilledExportLeavesNothingInSightAndGoesAtTheNextExport)
{
    const std::string pdf = Path("report.pdf");
    OldReport(pdf);
    const std::vector<PrintPage> pages = Document(12);
    const pid_t killed = ChildProcess::Start([&] {
        PdfStream stream(pdf);
        for (const PrintPage& page : pages) stream.Add(page);
        // Some of it on the disk, then the program dies before it finishes.
        for (int i = 0; i < 200 && Entries(folder_).size() < 2; ++i) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(50ms);
        ::raise(SIGKILL);
        return 0;
    });
    const std::optional<int> end = ChildProcess::Wait(killed, 60s);
    ASSERT_TRUE(end && WIFSIGNALED(*end));
    EXPECT_EQ(Entries(folder_).size(), 2u) << "the killed export left its working file";
    EXPECT_EQ(Visible(folder_), std::set<std::string>{"report.pdf"});
    EXPECT_TRUE(Bytes(pdf) == old_) << "the old report changed";

    ASSERT_TRUE(Export(Way::Direct, Document(1), Path("other.pdf")));
    EXPECT_EQ(Entries(folder_), (std::set<std::string>{"report.pdf", "other.pdf"}));
    EXPECT_STRICT_PDF(QString::fromStdString(Path("other.pdf")));
}

// A file-size limit stops the write half way: the export fails and the
// old report is still there, whole.
TEST_F(PdfTargets, UnderASizeLimitTheOldFileStays)
{
    const std::vector<PrintPage> pages = Document(30);
    const std::string unlimited = Path("unlimited.pdf");
    ASSERT_TRUE(Export(Way::Direct, pages, unlimited));
    const auto whole = static_cast<rlim_t>(fs::file_size(unlimited));
    fs::remove(unlimited);
    const rlim_t limit = whole / 2;
    for (Way way : kAllWays) {
        SCOPED_TRACE(Name(way));
        const std::string pdf = Path(std::string("limited-") + Name(way) + ".pdf");
        OldReport(pdf);
        ASSERT_LT(old_.size(), limit) << "the old report fits under the limit";
        const pid_t child = ChildProcess::Start([&] {
            // A write past the limit fails instead of ending the program.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{limit, limit};
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return 3;
            return Export(way, pages, pdf) ? 0 : 1;
        });
        EXPECT_EQ(ChildProcess::ExitCode(ChildProcess::Wait(child, 120s)), 1) << "the export says it failed";
        EXPECT_TRUE(Bytes(pdf) == old_) << "the old report changed";
        EXPECT_STRICT_PDF(QString::fromStdString(pdf));
        EXPECT_EQ(Entries(folder_), std::set<std::string>{fs::path(pdf).filename().string()});
        fs::remove(pdf);
    }
}

// As a project save: a read-only file is refused and stays read-only, a
// replaced file keeps its permissions, a link is written through to the
// file it names (also one not made yet) and stays a link.
TEST_F(PdfTargets, ReadOnlyAndLinkedTargetsAreTreatedAsSavesTreatTheirs)
{
    const std::vector<PrintPage> pages = Document(2);
    fs::create_directory(Path("kept"));
    for (Way way : kAllWays) {
        SCOPED_TRACE(Name(way));
        const std::string readOnly = Path("read-only.pdf");
        OldReport(readOnly);
        fs::permissions(readOnly, fs::perms(0444));
        EXPECT_FALSE(Export(way, pages, readOnly));
        EXPECT_TRUE(Bytes(readOnly) == old_) << "the read-only report changed";
        EXPECT_EQ(Mode(readOnly), 0444u);
        fs::permissions(readOnly, fs::perms(0644));

        const std::string shared = Path("shared.pdf");
        OldReport(shared);
        fs::permissions(shared, fs::perms(0640));
        ASSERT_TRUE(Export(way, pages, shared));
        EXPECT_EQ(Mode(shared), 0640u);
        EXPECT_EQ(PageCount(shared), 2);

        const std::string link = Path("link.pdf"), real = Path("kept/real.pdf");
        OldReport(real);
        fs::create_symlink("kept/real.pdf", link);
        ASSERT_TRUE(Export(way, pages, link));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(PageCount(real), 2);
        EXPECT_STRICT_PDF(QString::fromStdString(real));

        const std::string dangling = Path("dangling.pdf"), made = Path("kept/made.pdf");
        fs::create_symlink(made, dangling);
        ASSERT_TRUE(Export(way, pages, dangling));
        EXPECT_TRUE(fs::is_symlink(dangling));
        EXPECT_EQ(PageCount(made), 2);
        EXPECT_STRICT_PDF(QString::fromStdString(made));

        EXPECT_EQ(Entries(folder_),
                  (std::set<std::string>{"kept", "read-only.pdf", "shared.pdf", "link.pdf", "dangling.pdf"}));
        EXPECT_EQ(Entries(Path("kept")), (std::set<std::string>{"real.pdf", "made.pdf"}));
        for (const std::string& p : {readOnly, shared, link, dangling, real, made}) fs::remove(p);
    }
}

// A chain of links is followed as far as the system follows one (40 links);
// a longer one is refused as a loop is: the file it ends in keeps its bytes
// and no link becomes a plain file.
TEST_F(PdfTargets, AChainOfLinksIsFollowedAsFarAsTheSystemFollowsOne)
{
    const std::vector<PrintPage> pages = Document(2);
    struct Case {
        int links;
        bool exported;
    };
    const Case cases[] = {{39, true}, {40, true}, {41, false}, {50, false}};
    for (Way way : kAllWays) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(way)) + ", " + std::to_string(c.links) + " links");
            const std::string folder = Path(std::string(Name(way)) + std::to_string(c.links));
            fs::create_directory(folder);
            const std::string end = folder + "/end.pdf";
            OldReport(end);
            const auto link = [&](int i) { return folder + "/link" + std::to_string(i) + ".pdf"; };
            for (int i = 1; i <= c.links; ++i)
                fs::create_symlink(i < c.links ? fs::path(link(i + 1)).filename() : fs::path("end.pdf"), link(i));
            EXPECT_EQ(Export(way, pages, link(1)), c.exported);
            if (c.exported) {
                EXPECT_EQ(PageCount(end), 2);
                EXPECT_STRICT_PDF(QString::fromStdString(end));
            } else {
                EXPECT_TRUE(Bytes(end) == old_) << "the file the chain ends in changed";
            }
            for (int i = 1; i <= c.links; ++i) EXPECT_TRUE(fs::is_symlink(link(i))) << i;
            EXPECT_EQ(Entries(folder).size(), static_cast<std::size_t>(c.links) + 1) << "a file left beside the chain";
        }
    }
}

// A report that turns read-only while its new version is written is not
// replaced when the new one is done: the export fails, the old bytes and
// the mode stay, and the working file goes.
TEST_F(PdfTargets, AFileMadeReadOnlyWhileWrittenKeepsItsOldBytes)
{
    const std::vector<PrintPage> pages = Document(3);
    const std::string pdf = Path("report.pdf");
    const auto readOnly = [&] { fs::permissions(pdf, fs::perms(0444)); };
    {
        SCOPED_TRACE("streamed");
        OldReport(pdf);
        PdfStream stream(pdf);
        stream.Add(pages[0]);
        readOnly();
        for (std::size_t i = 1; i < pages.size(); ++i) stream.Add(pages[i]);
        EXPECT_FALSE(stream.Finish());
    }
    EXPECT_TRUE(Bytes(pdf) == old_) << "the read-only report changed";
    EXPECT_EQ(Mode(pdf), 0444u);
    EXPECT_EQ(Entries(folder_), std::set<std::string>{"report.pdf"});
    fs::remove(pdf);
    {
        SCOPED_TRACE("print to file");
        OldReport(pdf);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        const PrintPageOut::Outcome done = PrintPageOut::Print(pages, printer, [&](int page) {
            if (page == 2) readOnly();
            return true;
        });
        EXPECT_EQ(done, PrintPageOut::Outcome::Failed);
    }
    EXPECT_TRUE(Bytes(pdf) == old_) << "the read-only report changed";
    EXPECT_EQ(Mode(pdf), 0444u);
    EXPECT_EQ(Entries(folder_), std::set<std::string>{"report.pdf"});
}

// A writable report in a folder where the user may make no file cannot be
// replaced: its new version is written beside it first. The export fails,
// the report stays, and the folder is named as what stands in the way; a
// folder that takes files, or is not there, is not.
TEST_F(PdfTargets, AReportInAFolderThatTakesNoFileStaysAndTheFolderIsNamed)
{
    const std::vector<PrintPage> pages = Document(1);
    const std::string closed = Path("closed"), pdf = closed + "/report.pdf";
    fs::create_directory(closed);
    OldReport(pdf);
    fs::permissions(pdf, fs::perms(0666));
    fs::permissions(closed, fs::perms(0555));
    DropPrivileges::Run(folder_, [&] {
        EXPECT_EQ(PdfTarget::ClosedFolder(pdf), closed);
        EXPECT_EQ(PdfTarget::ClosedFolder(Path("open.pdf")), std::nullopt);
        EXPECT_EQ(PdfTarget::ClosedFolder(Path("missing/x.pdf")), std::nullopt);
        for (Way way : kAllWays) {
            SCOPED_TRACE(Name(way));
            EXPECT_FALSE(Export(way, pages, pdf));
            EXPECT_TRUE(Bytes(pdf) == old_) << "the report changed";
            EXPECT_EQ(Entries(closed), std::set<std::string>{"report.pdf"});
        }
    });
    fs::permissions(closed, fs::perms(0755));
}

// A name as long as the system allows exports: the working name does not
// grow with it.
TEST_F(PdfTargets, NamesOfUpTo255BytesExport)
{
    std::string japanese;
    for (int i = 0; i < 83; ++i) japanese += "報";  // 3 bytes each
    const std::string names[] = {std::string(251, 'a') + ".pdf", std::string(246, 'b') + ".pdf",
                                 japanese + ".pdf"};
    const std::vector<PrintPage> pages = Document(1);
    for (Way way : kAllWays) {
        SCOPED_TRACE(Name(way));
        for (const std::string& name : names) {
            SCOPED_TRACE(name.size());
            ASSERT_LE(name.size(), 255u);
            const std::string pdf = Path(name);
            ASSERT_TRUE(Export(way, pages, pdf));
            EXPECT_STRICT_PDF(QString::fromStdString(pdf));
            EXPECT_EQ(Entries(folder_), std::set<std::string>{name});
            fs::remove(pdf);
        }
    }
}

} // namespace
