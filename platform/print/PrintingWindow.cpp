#include "PrintingWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/NumText.h"

PrintTarget DescribePrinter(const QPrinter& printer)
{
    PrintTarget t;
    const QString file = printer.outputFileName();
    t.Name = printer.printerName();
    if (!file.isEmpty()) {
        if (t.Name.isEmpty()) t.Name = printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : QString();
        t.Port = file;
        return t;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(t.Name);
    t.Port = info.isNull() || info.location().isEmpty() ? t.Name : info.location();
    return t;
}

QString PrintingWindow::Fill(QString pattern, const QStringList& values)
{
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() &&
            (pattern[i + 1] == QLatin1Char('s') || pattern[i + 1] == QLatin1Char('d'))) {
            if (next < values.size()) out += values[next++];
            ++i;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

PrintingWindow::PrintingWindow(const Texts& texts, const PrintTarget& target, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), texts_(texts),
      device_(new QLabel(this)), page_(new QLabel(this)), cancel_(new QPushButton(texts.Cancel, this))
{
    setObjectName(QStringLiteral("PrintingWindow"));
    setWindowTitle(texts.Caption);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont font(PrintFontMap::Family(texts.Font.Name));
    font.setPointSizeF(texts.Font.Size);
    setFont(font);
    device_->setText(Fill(texts.Device, {target.Name, target.Port}));
    device_->setAlignment(Qt::AlignCenter);
    page_->setAlignment(Qt::AlignCenter);
    cancel_->setMinimumWidth(90);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 12);
    layout->setSpacing(8);
    layout->addWidget(device_);
    layout->addWidget(page_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });

    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
    // Centred over the active window, or the screen.
    const QWidget* over = owner ? owner->window() : QApplication::activeWindow();
    const QRect area = over ? over->frameGeometry()
                            : (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect());
    if (area.isValid()) move(area.center() - rect().center());
}

PrintingWindow::~PrintingWindow() = default;

// A press of the button while page n is shown lets page n go out and
// stops before the next one.
bool PrintingWindow::Page(int n)
{
    QApplication::processEvents();
    if (cancelled_) return false;
    page_->setText(Fill(texts_.Page, {QString::fromStdString(NumText::FromDouble(n))}));
    if (!isVisible()) show();
    QApplication::processEvents();
    return true;
}
