// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/modules.h"

#include <QLibrary>
#include <QTest>

#include <cstring>
#include <dlfcn.h>

using namespace tintara;

// Every module of the program is loaded by one function, once, and only when it comes from the
// program's own build: the entry points pass C++ objects, which another build may lay out
// otherwise.
class tst_Modules : public QObject
{
    Q_OBJECT
private slots:
    void aModuleOfThisBuildIsLoadedOnce();
    void aModuleOfAnotherBuildIsRefused();
    void aMissingModuleSaysWhy();
};

void tst_Modules::aModuleOfThisBuildIsLoadedOnce()
{
    QString error;
    QLibrary *services = loadedModule("tintara_services", &error);
    QVERIFY2(services, qPrintable(error));
    QVERIFY(services->isLoaded());
    QCOMPARE(loadedModule("tintara_services"), services);
    const auto *id = reinterpret_cast<const char *>(services->resolve("tintara_buildId"));
    QVERIFY(id);
    QCOMPARE(QByteArray(id), QByteArray(buildId()));
    QVERIFY(QByteArray(buildId()).startsWith("5.2.0-"));
}

void tst_Modules::aModuleOfAnotherBuildIsRefused()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString error;
        QVERIFY(!loadedModule("tintara_foreignmodule", &error));
        QCOMPARE(error,
            QStringLiteral("%1 belongs to another build of Tintara (4.0.0-elsewhere, this one is "
                           "%2); install Tintara again")
                .arg(modulePath("tintara_foreignmodule"), QString::fromLatin1(buildId())));
    }
    // Unloaded again: nothing of it can run.
    const QByteArray path = modulePath("tintara_foreignmodule").toLocal8Bit();
    QVERIFY(!::dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD));
}

void tst_Modules::aMissingModuleSaysWhy()
{
    QString error;
    QVERIFY(!loadedModule("tintara_nosuchmodule", &error));
    QVERIFY2(error.contains(QLatin1String("tintara_nosuchmodule")), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_Modules)
#include "tst_modules.moc"
