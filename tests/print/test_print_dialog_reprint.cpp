// A second press of 印刷 in the same dialog prints into the file the first
// one left only when the user lets it be replaced; the count of sheets sent
// is that of the print just made: all of them, or none when refused.
#include "PrintDialogFixture.h"
#include "platform/print/PdfWriter.h"
#include "platform/print/PrintPage.h"
#include "platform/print/VSPrinter.h"

namespace {

using namespace PrintDialogTest;
using PrintDialog = Fixture;

TEST_F(PrintDialog, APrintAgainCountsTheSheetsItSent)
{
    dlg印刷& d = Open(1);
    d.optStyle[0]->setChecked(true);
    d.cmdPrint->click();
    ASSERT_NE(d.VSPrinter1, nullptr);
    const int pages = d.VSPrinter1->PageCount();
    ASSERT_GT(pages, 0);
    EXPECT_EQ(d.VSPrinter1->PrintedPages(), pages);

    const struct {
        const char* what;
        Services::Answer answer;
        int printed;
    } cases[] = {{"replaced", Services::Answer::Yes, pages}, {"kept", Services::Answer::No, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier file of one page, told apart from a new print by that.
        ASSERT_TRUE(PrintPageOut::WritePdfDirect({PrintPage{}}, PdfPath()));
        ASSERT_EQ(PdfPageCount(PdfPath()), 1);
        fake.messages.clear();
        fake.answers = {c.answer};
        d.cmdPrint->click();
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, "printed.pdf は既にあります。\n上書きしますか？");
        ASSERT_NE(d.VSPrinter1, nullptr);
        EXPECT_EQ(d.VSPrinter1->PrintedPages(), c.printed);
        EXPECT_EQ(PdfPageCount(PdfPath()), c.printed > 0 ? pages : 1);
    }
}

} // namespace
