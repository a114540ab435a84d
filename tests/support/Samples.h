#pragma once
// Pictures a test makes for a person to look at. They are always written
// (so writing them is tested) into a temporary folder, and also into the
// folder WELKOR_KEEP_SAMPLES names, where they are kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include "support/KeptFolder.h"

class Samples {
public:
    // Writes the picture as PNG under name and reads it back.
    testing::AssertionResult Save(const QImage& picture, const QString& name)
    {
        if (!tmp_.isValid()) return testing::AssertionFailure() << "no temporary folder";
        QStringList folders{tmp_.path()};
        if (const QString keep = KeptFolder(); !keep.isEmpty()) folders << keep;
        for (const QString& folder : folders) {
            const QString path = folder + QLatin1Char('/') + name;
            if (!QDir().mkpath(folder) || !picture.save(path, "PNG"))
                return testing::AssertionFailure() << "cannot write " << path.toStdString();
            const QImage back(path);
            if (back.size() != picture.size())
                return testing::AssertionFailure() << path.toStdString() << " does not read back";
        }
        return testing::AssertionSuccess();
    }

private:
    QTemporaryDir tmp_;
};
