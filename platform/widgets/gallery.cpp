// Shows every stand-in in one window for looking at them. With a folder as
// argument it writes screenshots there (grid.png, menus.png, popup.png,
// window.png) and ends, which also works offscreen.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/widgets/MainTools.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

void FillList(VSFlexGrid& g)
{
    g.SetRedraw(0);
    g.SetCols(15);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    g.SetRows(2);
    const char* head0[] = {"", "印刷", "梁ID", "", "構造", "種別", "梁符号", "通り", "サイズ", "材質", "RCはり成",
                           "左サイズ", "左材質", "左RCはり成", "長さ Lo"};
    for (int c = 0; c < 15; ++c) g.SetTextMatrix(0, c, head0[c]);
    g.SetTextMatrix(1, 6, "孔径");
    g.SetTextMatrix(1, 7, "型式");
    g.SetTextMatrix(1, 8, "孔位置 Lh");
    g.SetTextMatrix(1, 9, "高さ E");
    const int widths[] = {345, 495, 495, 300, 495, 495, 855, 855, 1500, 900, 900, 900, 900, 900, 900};
    for (int c = 0; c < 15; ++c) g.SetColWidth(c, widths[c]);
    for (int c : {1, 2, 4, 5, 10, 11, 12, 13}) g.SetColHidden(c, true);
    g.SetOutlineBar(VSFlexGrid::flexOutlineBarSymbols);
    g.SetOutlineCol(3);
    const char* names[] = {"G1", "G2", "B1", "G3"};
    for (int b = 0; b < 4; ++b) {
        const int32_t colour = (b + 1) % 2 == 0 ? 0xC0FFC0 : 0xFFFFFF;
        const int32_t row = g.Rows();
        g.SetRows(row + 1);
        g.SetTextMatrix(row, 0, std::to_string(b + 1) + " ");
        g.SetCell(VSFlexGrid::flexcpAlignment, row, 0, VSFlexGrid::flexAlignRightCenter);
        g.SetCell(VSFlexGrid::flexcpFontSize, row, 0, 9.0);
        g.SetTextMatrix(row, 6, names[b]);
        g.SetTextMatrix(row, 7, "X1Y" + std::to_string(b + 1));
        g.SetTextMatrix(row, 8, "H-400x200x8x13");
        g.SetTextMatrix(row, 9, "400N/m㎡");
        g.SetTextMatrix(row, 14, "6000");
        g.SetCell(VSFlexGrid::flexcpAlignment, row, 6, row, 7, VSFlexGrid::flexAlignLeftCenter);
        g.SetCell(VSFlexGrid::flexcpBackColor, row, 1, row, 14, colour);
        g.SetIsSubtotal(row, true);
        g.SetRowOutlineLevel(row, 0);
        for (int k = 1; k <= 2; ++k) {
            const int32_t r = g.Rows();
            g.SetRows(r + 1);
            g.SetTextMatrix(r, 0, std::to_string(k));
            g.SetCell(VSFlexGrid::flexcpForeColor, r, 0, 0xFF0000);
            g.SetCell(VSFlexGrid::flexcpFontSize, r, 0, 8.0);
            g.SetCell(VSFlexGrid::flexcpBackColor, r, 1, r, 14, colour);
            g.SetIsSubtotal(r, true);
            g.SetRowOutlineLevel(r, 1);
            g.SetTextMatrix(r, 6, k == 1 ? "150" : "200");
            g.SetTextMatrix(r, 7, k == 1 ? "J150" : "");
            g.SetCell(VSFlexGrid::flexcpAlignment, r, 7, VSFlexGrid::flexAlignRightCenter);
            g.SetTextMatrix(r, 8, k == 1 ? "1200" : "2400.5");
            g.SetTextMatrix(r, 9, "200");
            if (b == 1 && k == 2) {
                g.SetTextMatrix(r, 14, "Lh_NG");
                g.SetCell(VSFlexGrid::flexcpBackColor, r, 14, 0x0000FF);
                g.SetCell(VSFlexGrid::flexcpForeColor, r, 14, 0xFFFFFF);
            }
        }
    }
    g.SetIsCollapsed(8, VSFlexGrid::flexOutlineCollapsed);  // the third beam
    g.SetRedraw(2);
    g.SetRow(3);
}

void FillChecks(VSFlexGrid& g)
{
    g.SetCols(2);
    g.SetRows(7);
    g.SetFixedCols(0);
    g.SetTextMatrix(0, 1, "孔径");
    g.SetColWidth(0, 300);
    g.SetColWidth(1, 900);
    const char* dias[] = {"100", "125", "150", "175", "200", "250"};
    for (int r = 1; r <= 6; ++r) {
        g.SetTextMatrix(r, 1, dias[r - 1]);
        g.SetCell(VSFlexGrid::flexcpChecked, r, 0, r % 3 == 0 ? VSFlexGrid::flexUnchecked : VSFlexGrid::flexChecked);
        g.SetCell(VSFlexGrid::flexcpPictureAlignment, r, 0, VSFlexGrid::flexAlignCenterCenter);
    }
    g.SetSelectionMode(VSFlexGrid::flexSelectionListBox);
    g.SetIsSelected(2, true);
    g.SetIsSelected(4, true);
    g.SetEditable(VSFlexGrid::flexEDKbdMouse);
}

bool Save(QWidget* w, const QString& path)
{
    return w->grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("無題 - ウェルコルⅡ工法検討システム4"));
    ToolBarHost tools(&window);
    MainTools::Define(tools);
    tools.Tools("txtKouji").SetText("○○ビル新築工事");
    tools.Tools("txtFloor").SetText("2FL");
    tools.Tools("mnuEditDeleteGir").SetEnabled(false);

    auto* floors = new TabStrip(&window);
    floors->Add(1, "ID=1", "2FL");
    floors->Add(2, "ID=2", "3FL");
    floors->Add(3, "ID=3", "RFL");
    auto* split = new QHBoxLayout(floors->ClientArea());
    auto* grid = new VSFlexGrid(floors->ClientArea());
    FillList(*grid);
    split->addWidget(grid, 3);
    auto* pages = new InputTabs(floors->ClientArea());
    auto* beamPage = new QWidget;
    auto* holes = new VSFlexGrid(beamPage);
    FillChecks(*holes);
    auto* bl = new QVBoxLayout(beamPage);
    bl->addWidget(new QLabel(QStringLiteral("適用孔径　　検討書に出力する孔径をチェック")));
    bl->addWidget(holes);
    pages->AddPage(beamPage, "梁");
    pages->AddPage(new QWidget, "ウェルコル");
    split->addWidget(pages, 2);
    window.setCentralWidget(floors);

    StatusBar* status = StatusBar::MakeMain(&window);
    status->SetPanelText(1, "階名：2FL　梁：4本　ウェルコル：8個");
    window.setStatusBar(status);
    window.resize(980, 560);
    window.show();

    if (argc < 2) return app.exec();

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    app.processEvents();
    bool ok = Save(&window, dir.filePath(QStringLiteral("window.png")));
    ok = Save(grid, dir.filePath(QStringLiteral("grid.png"))) && ok;
    // The menus are drawn as pop-ups next to each other.
    QMenu* menus[] = {tools.Menu("mnuFile"), tools.Menu("mnuEdit"), tools.Menu("mnuView"), tools.Menu("PopUp2")};
    QImage sheet(1000, 420, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        int x = 0;
        for (QMenu* m : menus) {
            m->popup(QPoint(0, 0));
            app.processEvents();
            const QPixmap pm = m->grab();
            p.drawPixmap(x, 0, pm);
            x += pm.width() + 10;
            m->hide();
        }
    }
    ok = sheet.save(dir.filePath(QStringLiteral("menus.png"))) && ok;
    return ok ? 0 : 1;
}
