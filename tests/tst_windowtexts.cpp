#include "ButtonText.h"
#include "KeyTable.h"
#include "MainWindow.h"

#include <QTest>

// The real main window: every key and web button has its name and
// description once the window is built, and the bottom bar keeps its design's
// tool tips (only the banner has one).
class TestWindowTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyButtonDescribed()
    {
        TfrmMain window;
        for (const KeyRow &row : KeyTable::rows()) {
            auto *key = window.findChild<QWidget *>(row.keyName());
            QVERIFY2(key, row.name);
            const ButtonText text = keyDescription(row);
            QCOMPARE(key->accessibleName(), text.name);
            QCOMPARE(key->accessibleDescription(), text.description);
            QCOMPARE(key->toolTip(), text.toolTip);
        }
        for (const WebButtonRow &row : webButtonRows()) {
            auto *button = window.findChild<QWidget *>(QLatin1StringView(row.objectName));
            QVERIFY2(button, row.objectName);
            QCOMPARE(button->accessibleName(), webButtonDescription(row).name);
            QVERIFY(!button->accessibleDescription().isEmpty());
        }
    }

    void bottomBarToolTipsAsDesigned()
    {
        TfrmMain window;
        const auto tip = [&](const char *name) { return window.findChild<QWidget *>(QLatin1StringView(name))->toolTip(); };
        QCOMPARE(tip("SpeedButton103"),
                 QStringLiteral("\u062A\u0639\u0631\u064A\u0628 \u0627\u0644\u062D\u0631\u0648\u0641 "
                                "\u0627\u0644\u0644\u0627\u062A\u064A\u0646\u064A\u0629 "));
        for (const char *name : {"SpeedButton92", "SpeedButton93", "SpeedButton94", "SpeedButton102"})
            QVERIFY2(tip(name).isEmpty(), name);
    }
};

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
