// qor-phrasepack TABLE FOLDER: lays a translation pack out as one phrase file per window in FOLDER, from the
// pack's table (PhrasePack.h). The build runs it; a table with a fault stops the build with the faults listed.
#include "PhrasePack.h"
#include "platform/Errors.h"
#include "platform/TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: qor-phrasepack TABLE FOLDER\n");
        return 2;
    }
    const QString table = arguments.at(1);
    const QDir folder(arguments.at(2));
    try {
        QStringList faults;
        const PhrasePack pack = readPackTable(QString::fromUtf8(readFileBytes(table)), &faults);
        QMap<QString, QStringList> files;
        for (auto it = pack.cbegin(); it != pack.cend(); ++it) {
            const QStringList lines = packLines(it.value());
            for (const QString& fault : packLookupFaults(it.value(), lines))
                faults.append(it.key() + QStringLiteral(": ") + fault);
            files.insert(it.key(), lines);
        }
        if (!faults.isEmpty()) {
            for (const QString& fault : std::as_const(faults))
                std::fprintf(stderr, "%s: %s\n", qPrintable(QDir::toNativeSeparators(table)), qPrintable(fault));
            return 1;
        }
        if (!folder.mkpath(QStringLiteral(".")))
            throw FileError(QStringLiteral("Cannot create %1").arg(folder.path()));
        // Windows that left the table leave the folder too.
        for (const QFileInfo& old : folder.entryInfoList(QDir::Files))
            if (!files.contains(old.fileName()))
                QFile::remove(old.filePath());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeLines(folder.filePath(it.key()), it.value());
    } catch (const QorError& e) {
        std::fprintf(stderr, "qor-phrasepack: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
