#pragma once
// A page compared with its golden picture (a PNG under WELKOR_GOLDEN_DIR):
// the sizes must agree, and at most one pixel in 500 may differ by more than
// 64 in a colour channel, which leaves room for smoothing only.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>

inline testing::AssertionResult MatchesGolden(const QImage& picture, const QString& goldenFile)
{
    const QImage page = picture.convertToFormat(QImage::Format_RGB32);
    if (page.isNull()) return testing::AssertionFailure() << "no page picture";
    const QImage golden =
        QImage(QStringLiteral(WELKOR_GOLDEN_DIR) + goldenFile).convertToFormat(QImage::Format_RGB32);
    if (golden.isNull()) return testing::AssertionFailure() << "golden picture missing: " << goldenFile.toStdString();
    if (page.size() != golden.size())
        return testing::AssertionFailure() << "size " << page.width() << "x" << page.height() << ", golden "
                                           << golden.width() << "x" << golden.height();
    int differ = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor a = page.pixelColor(x, y), b = golden.pixelColor(x, y);
            differ += std::abs(a.red() - b.red()) > 64 || std::abs(a.green() - b.green()) > 64 ||
                      std::abs(a.blue() - b.blue()) > 64;
        }
    if (differ > page.width() * page.height() / 500)
        return testing::AssertionFailure() << differ << " pixels differ from " << goldenFile.toStdString();
    return testing::AssertionSuccess();
}
