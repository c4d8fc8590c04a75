#pragma once

#include "common/HelpStub.h"
#include "common/TestWorld.h"
#include "indexer/Slova.h"
#include "indexer/SlovaDir.h"
#include "indexer/SlovaSearch.h"
#include "platform/Cp1251.h"

#include <QDirIterator>
#include <QTimer>
#include <QTreeWidget>

// A test world holding the indexer, its search window and its catalogue, created in the roster's order with no
// command-line argument (or the one given), and a help window that records what it is asked to show.
struct IndexerWorld
{
    explicit IndexerWorld(bool create = true)
    {
        if (create)
            createWindows();
    }

    void createWindows(const QString& argument = QString())
    {
        slova = new TFormSlova(world.services);
        slova->setFirstArgument(argument);
        world.roster.add(slova);
        slova->guard([this] { slova->FormCreate(); });
        // The start-up timer would show the catalogue while a test runs the event loop.
        slova->Timer1->stop();
        search = world.create<TFormSlovaSearch>();
        catalogue = world.create<TFormSlovaDir>();
        help = world.create<HelpStub>();
    }

    QString programFolder() const { return world.programFolder(); }
    QString project(const QString& relative = QString()) const { return world.path("bin/Project1/" + relative); }

    // Writes a Windows-1251 line file (CR LF after every line) below the install root.
    void writeLines(const QString& relative, const QStringList& lines)
    {
        QDir().mkpath(QFileInfo(world.path(relative)).path());
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += cp1251::encode(line) + "\r\n";
        world.writeFile(relative, bytes);
    }

    QByteArray read(const QString& relative) const { return world.readFile(relative); }

    // Every file and folder below the install root (folders end in "/"), sorted.
    QStringList listing() const
    {
        QStringList all;
        QDirIterator it(world.dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            all.append(path.mid(world.dir.path().size() + 1) + (it.fileInfo().isDir() ? "/" : ""));
        }
        all.sort();
        return all;
    }

    // The texts of the indexer's nodes in pre-order, each after one "-" per level.
    QStringList nodes() const
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(slova->Tree1); *it; ++it) {
            int level = 0;
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                ++level;
            texts.append(QString(level, QLatin1Char('-')) + (*it)->text(0));
        }
        return texts;
    }

    QString setting(const QString& key) const
    {
        return world.settings.ReadString(QStringLiteral("Speed_TextIndexer"), key, QStringLiteral("<none>"));
    }

    TestWorld world;
    TFormSlova* slova = nullptr;
    TFormSlovaSearch* search = nullptr;
    TFormSlovaDir* catalogue = nullptr;
    HelpStub* help = nullptr;
};
