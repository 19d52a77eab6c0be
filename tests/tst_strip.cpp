#include "CompositionArea.h"
#include "StripButton.h"
#include "StripHost.h"
#include "StripRow.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

QList<StripItem> words(const QStringList &texts)
{
    QList<StripItem> out;
    for (const QString &t : texts)
        out.append({t, QStringLiteral("about ") + t, StripLook::Plain});
    return out;
}

// The accessible segments of the row, after its widgets.
QList<QAccessibleInterface *> segmentsOf(StripHost *host)
{
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(host);
    QList<QAccessibleInterface *> out;
    for (int i = 0; i < row->childCount(); ++i) {
        QAccessibleInterface *child = row->child(i);
        if (child && !child->object())
            out.append(child);
    }
    return out;
}

} // namespace

// The row under the text field: what it shows, where, and how it is chosen
// by mouse, keyboard and screen reader.
class TestStrip : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_field = new CompositionArea;
        m_field->resize(600, 200);
        m_host = new StripHost(m_field);
        m_chosen.clear();
        for (int layer = StripHost::Modes; layer < StripHost::kLayers; ++layer) {
            m_host->setUp(StripHost::Layer(layer), QStringLiteral("layer %1").arg(layer),
                          [this, layer](int index) { m_chosen.append({layer, index}); });
        }
        m_field->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_field));
    }
    void cleanup()
    {
        delete m_field;
        m_field = nullptr;
    }

    void place_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("left");
        QTest::addColumn<QList<int>>("lefts"); // of the boxes kept, right 100, gap 5
        QTest::newRow("all fit") << QList<int>{20, 30} << 0 << QList<int>{80, 45};
        QTest::newRow("exactly to the left end") << QList<int>{20, 30} << 45 << QList<int>{80, 45};
        QTest::newRow("one past the left end and all after it")
            << QList<int>{20, 30, 5} << 46 << QList<int>{80};
        QTest::newRow("the first stays however wide") << QList<int>{150, 10} << 0 << QList<int>{-50};
        QTest::newRow("nothing") << QList<int>{} << 0 << QList<int>{};
    }
    void place()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, left);
        QFETCH(QList<int>, lefts);
        const QList<QRect> boxes = StripRow::place(widths, left, 100, 2, 16, 5);
        QCOMPARE(boxes.size(), lefts.size());
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes[i].left(), lefts[i]);
            QCOMPARE(boxes[i].width(), widths[i]);
            QCOMPARE(boxes[i].top(), 2);
        }
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("digit");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("index");
        QTest::newRow("1 the first") << "1" << 3 << 0;
        QTest::newRow("3 the third") << "3" << 3 << 2;
        QTest::newRow("past the shown") << "4" << 3 << -1;
        QTest::newRow("0 is none") << "0" << 9 << -1;
        QTest::newRow("persian two") << QStringLiteral("\u06F2") << 3 << 1;
        QTest::newRow("arabic-indic nine") << QStringLiteral("\u0669") << 9 << 8;
        QTest::newRow("a letter") << "a" << 9 << -1;
    }
    void numbers()
    {
        QFETCH(QString, digit);
        QFETCH(int, shown);
        QFETCH(int, index);
        QCOMPARE(StripRow::numbered(digit.at(0), shown), index);
    }

    // One row per field, in its bottom row, under the text.
    void oneRowInTheFieldsBottomRow()
    {
        QCOMPARE(m_field->findChildren<StripHost *>().size(), 1);
        const QRect inside = m_field->contentsRect();
        QCOMPARE(m_host->geometry(), QRect(inside.left(), inside.bottom() + 1 - StripHost::kHeight, inside.width(),
                                           StripHost::kHeight));
        QVERIFY(!m_host->geometry().intersects(m_field->viewport()->geometry()));
        m_field->resize(400, 150);
        QTRY_COMPARE(m_host->geometry().bottom(), m_field->contentsRect().bottom());
        QCOMPARE(m_host->width(), m_field->contentsRect().width());
    }

    // A later layer with items takes the place of those before it; a click
    // chooses in the layer shown.
    void laterLayersShowOverEarlier()
    {
        m_host->setItems(StripHost::Modes, words({"a", "b", "c"}));
        QCOMPARE(m_host->shown(), StripHost::Modes);
        m_host->setItems(StripHost::Completions, words({"word", "wordy"}));
        QCOMPARE(m_host->shown(), StripHost::Completions);
        QCOMPARE(m_host->segments().size(), 2);
        m_host->setItems(StripHost::Candidates, words({"x"}));
        QCOMPARE(m_host->shown(), StripHost::Candidates);
        m_host->setItems(StripHost::Candidates, {});
        QCOMPARE(m_host->shown(), StripHost::Completions);

        // Completions run right to left: the first at the right end.
        const QList<QRect> boxes = m_host->segments();
        QVERIFY(boxes[0].left() > boxes[1].right());
        QTest::mouseClick(m_host, Qt::LeftButton, {}, boxes[1].center());
        QCOMPARE(m_chosen, (QList<std::pair<int, int>>{{StripHost::Completions, 1}}));

        m_host->clear(StripHost::Completions);
        QCOMPARE(m_host->shown(), StripHost::Modes);
        // Modes read left to right, the last at the right end.
        const QList<QRect> modes = m_host->segments();
        QCOMPARE(modes.size(), 3);
        QVERIFY(modes[0].right() < modes[1].left() && modes[2].right() < m_host->width());
        QTest::mouseClick(m_host, Qt::LeftButton, {}, modes[2].center());
        QCOMPARE(m_chosen.last(), std::make_pair(int(StripHost::Modes), 2));
        // Between the segments, nothing.
        QTest::mouseClick(m_host, Qt::LeftButton, {}, QPoint(modes[0].right() + 2, modes[0].center().y()));
        QCOMPARE(m_chosen.size(), 2);
    }

    // Buttons at the row's left are never covered, at any width: what does
    // not fit is left out.
    void buttonsAreNeverCovered()
    {
        auto *button = new QToolButton;
        button->setText(QStringLiteral("Type into others"));
        m_host->addButton(button);
        QCOMPARE(button->parentWidget(), m_host);
        QList<StripItem> many;
        for (int i = 0; i < 9; ++i)
            many.append({QStringLiteral("completion%1").arg(i), {}, StripLook::Plain});
        for (const int width : {600, 300, 200}) {
            m_field->resize(width, 150);
            QTRY_COMPARE(m_host->width(), m_field->contentsRect().width());
            for (const auto layer : {StripHost::Modes, StripHost::Completions}) {
                m_host->setItems(layer, many);
                QVERIFY(!m_host->segments().isEmpty());
                if (m_host->segments().size() == 1)
                    continue; // the first stays, even over the edge
                for (const QRect &box : m_host->segments())
                    QVERIFY2(box.left() > button->geometry().right(), qPrintable(QString::number(width)));
                QVERIFY(m_host->segments().size() < 9 || width == 600);
            }
            m_host->clear(StripHost::Completions);
        }
        QVERIFY(button->isVisible());
    }

    // A row button judges a release as the keys do: by where the press
    // landed and the release's own time, so a release that arrives with a
    // later pointer position still clicks; a slide off seen before it
    // cancels. A segment is chosen at the press itself.
    void clicksTakenFromThePress()
    {
        auto *button = new StripButton(QStringLiteral("Type into others"));
        m_host->addButton(button);
        m_host->setItems(StripHost::Completions, words({"one", "two"}));
        QTRY_VERIFY(button->isVisible());
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QWindow *w = m_field->windowHandle();
        const QPoint on = button->mapTo(m_field, button->rect().center());
        const QPoint away(on.x(), on.y() - 60); // up in the field
        QTest::mousePress(w, Qt::LeftButton, {}, on);
        QTest::mouseRelease(w, Qt::LeftButton, {}, away, 1);
        QCOMPARE(clicked.size(), 1);
        QTest::mousePress(w, Qt::LeftButton, {}, on, 200);
        QTest::mouseMove(w, away, 30);
        QTest::mouseRelease(w, Qt::LeftButton, {}, away, 30);
        QCOMPARE(clicked.size(), 1);

        const QPoint second = m_host->mapTo(m_field, m_host->segments().at(1).center());
        QTest::mousePress(w, Qt::LeftButton, {}, second, 200);
        QTest::mouseRelease(w, Qt::LeftButton, {}, away, 1);
        QCOMPARE(m_chosen, (QList<std::pair<int, int>>{{StripHost::Completions, 1}}));
    }

    // Alt+number chooses a completion; plain digits and Alt+digit with no
    // completions shown go on to the field.
    void altNumberChoosesACompletion()
    {
        m_host->setItems(StripHost::Modes, words({"a", "b"}));
        QTest::keyClick(m_field, Qt::Key_2, Qt::AltModifier);
        QVERIFY(m_chosen.isEmpty());

        m_host->setItems(StripHost::Completions, words({"one", "two", "three"}));
        QTest::keyClick(m_field, Qt::Key_2, Qt::AltModifier);
        QCOMPARE(m_chosen, (QList<std::pair<int, int>>{{StripHost::Completions, 1}}));
        QTest::keyClick(m_field, Qt::Key_5, Qt::AltModifier); // no fifth
        QTest::keyClick(m_field, Qt::Key_1);
        QCOMPARE(m_chosen.size(), 1);
        // The field had every key but the one that chose: it writes the
        // digits of Alt+digit here.
        QCOMPARE(m_field->text(), QStringLiteral("251"));
    }

    // Each segment is a button to screen readers, named by its word, with a
    // description and a press action that chooses it; the row says which
    // layer it shows.
    void segmentsAreAccessibleButtons()
    {
        auto *button = new QToolButton;
        button->setText(QStringLiteral("Paste there"));
        m_host->addButton(button);
        m_host->setItems(StripHost::Completions, words({u"\u062F\u0627\u0646\u0634\u06AF\u0627\u0647"_qs,
                                                         u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"_qs}));
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(m_host);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("layer 1"));
        QCOMPARE(row->childCount(), 3);
        QCOMPARE(row->child(0)->object(), button);
        const QList<QAccessibleInterface *> segments = segmentsOf(m_host);
        QCOMPARE(segments.size(), 2);
        for (qsizetype i = 0; i < segments.size(); ++i) {
            QAccessibleInterface *s = segments[i];
            QCOMPARE(s->role(), QAccessible::Button);
            QCOMPARE(s->text(QAccessible::Name), m_host->items(StripHost::Completions)[i].text);
            QCOMPARE(s->text(QAccessible::Description), m_host->items(StripHost::Completions)[i].description);
            QCOMPARE(s->parent(), row);
            QCOMPARE(row->indexOfChild(s), int(i) + 1);
            QCOMPARE(s->rect(), QRect(m_host->mapToGlobal(m_host->segments()[i].topLeft()), m_host->segments()[i].size()));
            const QPoint centre = s->rect().center();
            QCOMPARE(row->childAt(centre.x(), centre.y()), s);
        }
        QAccessibleActionInterface *action = segments[1]->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_chosen, (QList<std::pair<int, int>>{{StripHost::Completions, 1}}));

        // New words are new buttons: what a screen reader held of the old ones
        // is no longer valid, and pressing it chooses nothing.
        const QAccessible::Id old = QAccessible::uniqueId(segments[0]);
        m_host->setItems(StripHost::Completions, words({"other"}));
        QCOMPARE(QAccessible::accessibleInterface(old), nullptr);
        const QList<QAccessibleInterface *> now = segmentsOf(m_host);
        QCOMPARE(now.size(), 1);
        QCOMPARE(now[0]->text(QAccessible::Name), QStringLiteral("other"));

        // The modes: checkable buttons, the current one checked.
        m_host->clear(StripHost::Completions);
        m_host->setItems(StripHost::Modes, {{"Latin", {}, StripLook::Plain}, {"Persian", {}, StripLook::Lit}});
        const QList<QAccessibleInterface *> modes = segmentsOf(m_host);
        QCOMPARE(modes.size(), 2);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("layer 0"));
        QVERIFY(!modes[0]->state().checked && modes[1]->state().checked && modes[1]->state().checkable);
    }

private:
    CompositionArea *m_field = nullptr;
    StripHost *m_host = nullptr;
    QList<std::pair<int, int>> m_chosen; // layer, index
};

QTEST_MAIN(TestStrip)
#include "tst_strip.moc"
