// The About dialog: its texts and how they show, the website label, and Enter.
#include "About.h"
#include "AddressRecorder.h"
#include "BuildSettings.h"
#include "ClickThrough.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// Each test, and each data row, gets a fresh dialog from init and loses it in cleanup, so a test
// may close or move the box without touching the next one. Clicks go through the window, and what
// they open is read back from the recorder.
class TestAbout : public QObject
{
    Q_OBJECT

private:
    TAboutBox *box = nullptr;
    // Lives as long as the suite object, so addresses from one test would still be there in the
    // next if init did not clear them.
    AddressRecorder recorder;

    // Null when no child has both this name and this type. The default QWidget is enough where
    // only geometry, font or cursor is asked for.
    template<typename T = QWidget>
    T *item(const char *name) const
    {
        return box->findChild<T *>(QLatin1StringView(name));
    }

    void isCentred()
    {
        // Both centres are in global coordinates. The Manhattan length adds the two axes: one
        // pixel off on each gives 2 and passes, three on one axis fails.
        const QPoint offset = box->frameGeometry().center() - box->screen()->geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    // "Version : 1.0" for version 1.0.0.0: major and minor of the build.
    static QString versionText()
    {
        const QStringList parts = QString::fromLatin1(BuildSettings::version).split(u'.');
        return QStringLiteral("Version : %1.%2").arg(parts.value(0), parts.value(1));
    }

private Q_SLOTS:
    void init()
    {
        recorder.clear();
        box = new TAboutBox;
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    void cleanup()
    {
        // The dialog has no parent that would delete it.
        delete box;
        box = nullptr;
    }

    void frame()
    {
        QCOMPARE(box->objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->size(), QSize(390, 253));
        // Equal limits keep the user from resizing the dialog.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        isCentred();
    }

    void contents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("ProductName") << "ProductName" << "Product Name : Zarnab";
        QTest::newRow("Version") << "Version" << versionText();
        QTest::newRow("Comments") << "Comments" << QStringLiteral("Website : http://%1/").arg(BuildSettings::makerHost);
    }
    // Each text is there, whole, on the panel, clear of the picture beside it.
    void contents()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto *panel = item<QFrame>("Panel1");
        QVERIFY(panel);
        auto *label = panel->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QVERIFY(label->isVisible());
        // A widget's geometry is relative to its parent, so this comparison holds for a label
        // placed directly on the panel.
        QVERIFY(panel->rect().contains(label->geometry()));
        // right() is the last column inside the rectangle, so the two may touch but not share a
        // pixel.
        QVERIFY(label->geometry().right() < item("Image1")->geometry().left());
        QVERIFY(label->geometry().top() > item("Image2")->geometry().bottom());
        // The text is laid out again at the label's own width: the height shows whether the
        // wrapped lines fit, the width catches a single word too long to wrap.
        QVERIFY(label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, text).height() <= label->height());
        QVERIFY(label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, text).width() <= label->width());
    }

    void textsDoNotOverlap()
    {
        const QRect product = item("ProductName")->geometry();
        const QRect version = item("Version")->geometry();
        const QRect comments = item("Comments")->geometry();
        QVERIFY(product.bottom() < version.top());
        QVERIFY(version.bottom() < comments.top());
    }

    void lookOfTheItems()
    {
        auto *comments = item<QLabel>("Comments");
        QVERIFY(comments->font().pixelSize() > item("Version")->font().pixelSize());
        QVERIFY(comments->wordWrap());
        QCOMPARE(comments->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QCOMPARE(comments->cursor().shape(), Qt::PointingHandCursor);

        // The empty notice label keeps its place between the version and the
        // website, in maroon.
        QLabel *notice = nullptr;
        // The notice has no object name to look it up by, so it is found as the panel's unnamed
        // label. With several of them the last one would be taken.
        for (QLabel *l : item("Panel1")->findChildren<QLabel *>()) {
            if (l->objectName().isEmpty())
                notice = l;
        }
        QVERIFY(notice);
        QVERIFY(notice->text().isEmpty());
        QVERIFY(notice->y() > item("Version")->geometry().bottom());
        QVERIFY(notice->geometry().bottom() < comments->y());
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(128, 0, 0));

        for (const char *name : {"Image1", "Image2"}) {
            QVERIFY2(item(name)->isVisible(), name);
            QCOMPARE(item(name)->cursor().shape(), Qt::PointingHandCursor);
        }

        auto *ok = item<QPushButton>("OKButton");
        // The parent has to be the box itself for the button's geometry to be comparable with the
        // box's rect.
        QCOMPARE(ok->parentWidget(), box);
        QVERIFY(box->rect().contains(ok->geometry()));
        QVERIFY(ok->y() > item("Panel1")->geometry().bottom());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
    }

    void websiteLabelOpensTheSite()
    {
        clickThrough(item("Comments"), QPoint(20, 8));
        // Comparing the whole list also fails if one click opens the address twice.
        QCOMPARE(recorder.opened(), QStringList{QStringLiteral("http://%1/").arg(BuildSettings::makerHost)});
        QVERIFY(box->isVisible());
    }

    // Both pictures show the pointing hand, yet a click on them neither opens an address nor
    // closes the dialog.
    void picturesDoNothing()
    {
        clickThrough(item("Image1"), QPoint(40, 40));
        clickThrough(item("Image2"), QPoint(175, 50));
        QVERIFY(recorder.opened().isEmpty());
        QVERIFY(box->isVisible());
    }

    void closing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Enter") << 0;
        QTest::newRow("OK button") << 1;
    }
    void closing()
    {
        QFETCH(int, how);
        // Starting from Rejected means the Accepted checked below has to come from this key press
        // or click.
        box->setResult(QDialog::Rejected);
        if (how == 0)
            QTest::keyClick(box, Qt::Key_Return);
        else
            clickThrough(item("OKButton"), QPoint(30, 12));
        QVERIFY(!box->isVisible());
        QCOMPARE(box->result(), int(QDialog::Accepted));
        // Enter must reach the OK button and not set off the website label.
        QVERIFY(recorder.opened().isEmpty());

        // Shown again, unchanged and centred again.
        box->move(0, 0);
        // The box was moved to the corner while hidden, so the check after this passes only if
        // showing it centres it anew.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        isCentred();
        QCOMPARE(item<QLabel>("Version")->text(), versionText());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
