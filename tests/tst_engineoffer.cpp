// The offer to add Zarnab's engine to GNOME's input sources: made only on
// GNOME or KDE under Wayland with no engine running, and the sources are
// changed only on a yes (a stand-in gsettings notes what it is asked).
#include "EngineOffer.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The desktop is played by environment variables and gsettings by a script in a temporary folder.
// That script writes its arguments to the file "asked", so a test can tell from the file what was
// run, or from its absence that nothing was.
class TestEngineOffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString script = m_dir.filePath(QStringLiteral("gsettings"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each call adds one line to "asked", beside the script. A get also prints a list holding
        // one keyboard. The closing exit 0 matters for set, where the failed test before it would
        // otherwise become the script's result.
        f.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/asked\"\n"
                "[ \"$1\" = get ] && echo \"[('xkb', 'us')]\"\nexit 0\n");
        f.close();
        // Without the execute right, a search of PATH would pass over the script and could reach
        // the user's real gsettings.
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        // Put first so that the script wins over an installed gsettings; the rest stays because
        // the script itself calls dirname.
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + qgetenv("PATH"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));   // no engine there
    }

    // Runs before each row, undoing the desktop set by another test and removing the record of
    // earlier calls.
    void init()
    {
        QFile::remove(asked());
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    }

    // An empty expectation means gsettings is not run. On a yes, the new source is added after
    // those that get returned, so the user's 'us' keyboard is kept.
    void answers_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no") << QMessageBox::No << QString();
        QTest::newRow("yes") << QMessageBox::Yes
                             << QStringLiteral("get org.gnome.desktop.input-sources sources\n"
                                               "set org.gnome.desktop.input-sources sources "
                                               "[('xkb', 'us'), ('ibus', 'zarnab-fa')]\n");
    }
    void answers()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, expected);
        QWidget window;
        window.show();
        EngineOffer::offerIfMissing(&window);
        QMessageBox *box = window.findChild<QMessageBox *>(QStringLiteral("engineOffer"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QVERIFY(!box->text().isEmpty());
        QVERIFY(box->button(answer));
        box->button(answer)->click();
        if (expected.isEmpty()) {
            // The offer is gone once answered; gsettings was never run.
            QTRY_VERIFY(!window.findChild<EngineOffer *>());
            QVERIFY(!QFile::exists(asked()));
        } else {
            // The two calls may still be running after the click, so the file is read again until
            // both lines are there.
            QTRY_COMPARE(read(asked()), expected);
        }
    }

    // Elsewhere the display server types into other programs: no offer.
    void noOfferWhereNotNeeded_data()
    {
        // Each row breaks one condition: the first has GNOME without Wayland, the second Wayland
        // with another desktop.
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("desktop");
        QTest::newRow("X11") << QByteArray() << QByteArray("GNOME");
        QTest::newRow("sway") << QByteArray("wayland-1") << QByteArray("sway");
    }
    void noOfferWhereNotNeeded()
    {
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, desktop);
        qputenv("WAYLAND_DISPLAY", wayland);
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        QWidget window;
        EngineOffer::offerIfMissing(&window);
        // Can be checked at once: where an offer is made, the box exists when offerIfMissing()
        // returns, as answers() relies on.
        QVERIFY(!window.findChild<QMessageBox *>());
    }

    // On KDE it says how, and offers nothing to change.
    void kdeIsTold()
    {
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        QWidget window;
        EngineOffer::offerIfMissing(&window);
        QMessageBox *box = window.findChild<QMessageBox *>(QStringLiteral("engineOffer"));
        QVERIFY(box);
        QVERIFY(!box->button(QMessageBox::Yes));
        QVERIFY(box->button(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!window.findChild<EngineOffer *>());
        // Not even a get was run.
        QVERIFY(!QFile::exists(asked()));
    }

private:
    QString asked() const { return m_dir.filePath(QStringLiteral("asked")); }
    // Gives an empty string while the file does not exist yet, so a waiting comparison tries
    // again.
    static QString read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Lives as long as the test object, since PATH points into it throughout; the folder is
    // removed with it.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestEngineOffer)
#include "tst_engineoffer.moc"
