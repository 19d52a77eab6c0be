// The About dialog: its layout and texts, the website label, and Enter.
#include "About.h"
#include "BuildSettings.h"
#include "OpenAddress.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class TestAbout : public QObject
{
    Q_OBJECT

private:
    TAboutBox *box = nullptr;
    QStringList opened;

    template<typename T = QWidget>
    T *item(const char *name) const
    {
        return box->findChild<T *>(QLatin1StringView(name));
    }

    void clickAt(QWidget *w, QPoint pos)
    {
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, w->mapTo(box, pos));
    }

    void isCentred()
    {
        const QPoint offset = box->frameGeometry().center() - box->screen()->geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

private Q_SLOTS:
    void init()
    {
        opened.clear();
        setAddressSink([this](const QString &a) { opened << a; });
        box = new TAboutBox;
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    void cleanup()
    {
        delete box;
        box = nullptr;
        setAddressSink({});
    }

    void frame()
    {
        QCOMPARE(box->objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->size(), QSize(390, 253));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(box->font().pixelSize(), 11);
        isCentred();
    }

    void contents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::newRow("ProductName") << "ProductName" << QRect(11, 89, 188, 13) << "Product Name : Zarnab";
        QTest::newRow("Version") << "Version" << QRect(11, 113, 59, 13) << "Version : 1.0";
        QTest::newRow("Comments") << "Comments" << QRect(11, 156, 220, 20)
                                  << QStringLiteral("Website : http://%1/").arg(BuildSettings::makerHost);
    }
    void contents()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        auto *panel = item<QFrame>("Panel1");
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), QRect(8, 8, 374, 190));
        auto *label = panel->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // Placed as designed; a label may grow to show all of its text in
        // this system's font, but never into the picture beside it.
        QCOMPARE(label->pos(), rect.topLeft());
        QVERIFY(label->width() >= rect.width() && label->height() >= rect.height());
        QVERIFY(label->geometry().right() < 272);
        QVERIFY(label->geometry().bottom() < panel->height());
        QVERIFY(label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, text).height() <= label->height());
    }

    void lookOfTheItems()
    {
        auto *comments = item<QLabel>("Comments");
        QCOMPARE(comments->font().pixelSize(), 16);
        QVERIFY(comments->wordWrap());
        QCOMPARE(comments->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QCOMPARE(comments->cursor().shape(), Qt::PointingHandCursor);

        // The empty notice label keeps its place, in maroon.
        QLabel *notice = nullptr;
        for (QLabel *l : item("Panel1")->findChildren<QLabel *>()) {
            if (l->pos() == QPoint(11, 132))
                notice = l;
        }
        QVERIFY(notice);
        QVERIFY(notice->text().isEmpty());
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(128, 0, 0));

        QCOMPARE(item("Image1")->geometry(), QRect(272, 97, 81, 80));
        QCOMPARE(item("Image2")->geometry(), QRect(11, -3, 350, 86));
        QCOMPARE(item("Image1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(item("Image2")->cursor().shape(), Qt::PointingHandCursor);

        auto *ok = item<QPushButton>("OKButton");
        QCOMPARE(ok->parentWidget(), box);
        QCOMPARE(ok->geometry(), QRect(159, 204, 75, 25));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
    }

    void websiteLabelOpensTheSite()
    {
        clickAt(item("Comments"), QPoint(20, 8));
        QCOMPARE(opened, QStringList{QStringLiteral("http://%1/").arg(BuildSettings::makerHost)});
        QVERIFY(box->isVisible());
    }

    void picturesDoNothing()
    {
        clickAt(item("Image1"), QPoint(40, 40));
        clickAt(item("Image2"), QPoint(175, 50));
        QVERIFY(opened.isEmpty());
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
        box->setResult(QDialog::Rejected);
        if (how == 0)
            QTest::keyClick(box, Qt::Key_Return);
        else
            clickAt(item("OKButton"), QPoint(30, 12));
        QVERIFY(!box->isVisible());
        QCOMPARE(box->result(), int(QDialog::Accepted));
        QVERIFY(opened.isEmpty());

        // Shown again, unchanged and centred again.
        box->move(0, 0);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        isCentred();
        QCOMPARE(item<QLabel>("Version")->text(), QStringLiteral("Version : 1.0"));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
