#include "SettingToggle.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// A checkable menu entry bound to an on/off setting: it shows what is kept,
// keeps a toggle at once and then puts it to work.
class TestSettingToggle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsAndKeeps_data()
    {
        QTest::addColumn<QByteArray>("file"); // the settings file before
        QTest::addColumn<bool>("shown");
        QTest::newRow("never chosen: the default (on)") << QByteArray() << true;
        QTest::newRow("kept off") << QByteArray("[completion]\nenabled=false\n") << false;
        QTest::newRow("kept on") << QByteArray("[completion]\nenabled=true\n") << true;
        QTest::newRow("damaged: the default") << QByteArray("[completion]\nenabled=maybe\n") << true;
    }
    void showsAndKeeps()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zarnab.ini"));
        if (!file.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        Settings settings(path);
        QMenu menu;
        QObject receiver;
        std::optional<bool> applied;
        // What the file held when the feature was told: QSettings objects of
        // one process share what is not written yet, so the bytes are read.
        QByteArray keptWhenApplied;
        QAction *entry = addSettingToggle(&menu, &settings,
                                          {Settings::Flag::Completion, "showCompletions", QStringLiteral("Show")},
                                          &receiver, [&](bool on) {
                                              applied = on;
                                              QFile kept(path);
                                              if (kept.open(QIODevice::ReadOnly))
                                                  keptWhenApplied = kept.readAll();
                                          });
        QCOMPARE(entry, menu.findChild<QAction *>(QStringLiteral("showCompletions")));
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->isChecked(), shown);
        QVERIFY(!applied); // nothing happens until the user toggles it

        // Toggled twice: each time written before the feature is told, so
        // that a crash right after keeps the choice.
        for (const bool on : {!shown, shown}) {
            entry->trigger();
            QCOMPARE(applied, std::optional(on));
            QVERIFY(keptWhenApplied.contains(on ? "enabled=true" : "enabled=false"));
            QCOMPARE(Settings(path).flag(Settings::Flag::Completion), on);
        }
    }

    // Gone with the feature it serves: a toggle then changes nothing.
    void receiverGone()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("Zarnab.ini")));
        QMenu menu;
        auto receiver = std::make_unique<QObject>();
        int applied = 0;
        QAction *entry = addSettingToggle(&menu, &settings, {Settings::Flag::KeyMap, "keyMap", QStringLiteral("Keys")},
                                          receiver.get(), [&applied](bool) { ++applied; });
        receiver.reset();
        entry->trigger();
        QCOMPARE(applied, 0);
        QCOMPARE(settings.flag(Settings::Flag::KeyMap), false);
    }
};

QTEST_MAIN(TestSettingToggle)
#include "tst_settingtoggle.moc"
