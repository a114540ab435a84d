#pragma once
// A written PDF read by a strict reader. poppler repairs a damaged file
// silently (a wrong object offset, a short xref, a stream's wrong /Length),
// so every PDF a test writes is also handed to `qpdf --check`, which repairs
// nothing and says so.
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace StrictPdf {

// Empty when qpdf finds the file whole and warns of nothing; otherwise what
// qpdf said (or why it could not be asked).
inline std::string Problems(const QString& pdf)
{
    if (!QFileInfo(pdf).isFile()) return "no such file: " + pdf.toStdString();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("qpdf", {"--check", pdf});
    if (!p.waitForStarted(30000)) return "qpdf cannot be started (scripts/setup.sh installs it)";
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit)
        return "qpdf did not finish on " + pdf.toStdString();
    const QString said = QString::fromUtf8(p.readAll());
    // qpdf exits 0 when clean, 2 on errors and 3 on warnings.
    if (p.exitCode() != 0 || said.contains("WARNING", Qt::CaseInsensitive) || said.contains("damaged"))
        return pdf.toStdString() + ": qpdf exit " + QString::number(p.exitCode()).toStdString() + "\n" + said.toStdString();
    return {};
}

} // namespace StrictPdf

// In a test: EXPECT_STRICT_PDF(path) fails with qpdf's words when the file is
// not whole.
#define EXPECT_STRICT_PDF(path) EXPECT_EQ(StrictPdf::Problems(path), std::string())
