// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests never need a display: use Qt's offscreen platform unless the caller chose one.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Remembered choices go to a folder of this run: every test starts as a first start, and
    // the user's own settings are never touched.
    QCoreApplication::setOrganizationName(QStringLiteral("Quelvo"));
    QCoreApplication::setApplicationName(QStringLiteral("quelvo"));
    QTemporaryDir ajustes;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    return RUN_ALL_TESTS();
}
