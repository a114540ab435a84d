#pragma once
// A written PDF read by a strict reader. poppler repairs a damaged file
// silently (a wrong object offset, a short xref, a stream's wrong /Length),
// so every PDF a test writes is also handed to `qpdf --check`, which repairs
// nothing and says so. Tests that read PDFs through tests/support/PdfPages.h
// (its RunTool, ReadPages, PageText) get the check with every read.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace StrictPdf {

namespace detail {

inline std::string AskQpdf(const QString& pdf)
{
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

} // namespace detail

// Empty when qpdf finds the file whole and warns of nothing; otherwise what
// qpdf said (or why it could not be asked). A content already asked about is
// answered from memory: the readers ask again on every page.
inline std::string Problems(const QString& pdf)
{
    QFile file(pdf);
    if (!QFileInfo(pdf).isFile() || !file.open(QIODevice::ReadOnly)) return "no such file: " + pdf.toStdString();
    const QByteArray digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    const std::pair<QString, QByteArray> key{QFileInfo(pdf).absoluteFilePath(), digest};
    static std::mutex guard;
    static std::map<std::pair<QString, QByteArray>, std::string> answers;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (const auto it = answers.find(key); it != answers.end()) return it->second;
    }
    std::string said = detail::AskQpdf(pdf);
    const std::lock_guard<std::mutex> lock(guard);
    return answers.emplace(key, std::move(said)).first->second;
}

// The problems of every PDF under a folder (files that begin as one), one
// after the other; empty when each is whole.
inline std::string ProblemsIn(const QString& folder)
{
    std::string all;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-")) continue;
        all += Problems(path);
    }
    return all;
}

} // namespace StrictPdf

// In a test: EXPECT_STRICT_PDF(path) fails with qpdf's words when the file is
// not whole.
#define EXPECT_STRICT_PDF(path) EXPECT_EQ(StrictPdf::Problems(path), std::string())
