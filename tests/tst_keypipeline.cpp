#include "CompositionArea.h"
#include "KeyPipeline.h"

#include <QKeyEvent>
#include <QTest>

#include <memory>
#include <vector>

using Stage = KeyPipeline::Stage;
Q_DECLARE_METATYPE(std::vector<KeyPipeline::Stage>)

// The field's key handlers are asked in the order of their stages, however
// they were made, and the first that takes a key ends its way.
class TestKeyPipeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stagesInTheirOrder_data()
    {
        QTest::addColumn<std::vector<Stage>>("made");
        QTest::addColumn<int>("taker"); // the stage that takes the key, or -1
        QTest::addColumn<std::vector<Stage>>("asked");
        const std::vector<Stage> all{KeyPipeline::PhysicalLayout, KeyPipeline::LatinSpelling, KeyPipeline::Zoom,
                                     KeyPipeline::StripChoice};
        const std::vector<Stage> reversed(all.rbegin(), all.rend());
        QTest::newRow("made in order") << all << -1 << all;
        QTest::newRow("made last first") << reversed << -1 << all;
        QTest::newRow("made mixed") << std::vector<Stage>{KeyPipeline::Zoom, KeyPipeline::PhysicalLayout,
                                                          KeyPipeline::StripChoice, KeyPipeline::LatinSpelling}
                                    << -1 << all;
        QTest::newRow("the spelling takes it") << reversed << int(KeyPipeline::LatinSpelling)
                                               << std::vector<Stage>{KeyPipeline::PhysicalLayout,
                                                                     KeyPipeline::LatinSpelling};
        QTest::newRow("the first takes it") << all << int(KeyPipeline::PhysicalLayout)
                                            << std::vector<Stage>{KeyPipeline::PhysicalLayout};
    }
    void stagesInTheirOrder()
    {
        QFETCH(std::vector<Stage>, made);
        QFETCH(int, taker);
        QFETCH(std::vector<Stage>, asked);
        CompositionArea field;
        QObject owner;
        std::vector<Stage> seen;
        for (const Stage stage : made) {
            field.keyPipeline().add(stage, &owner, [&seen, stage, taker](QEvent *event) {
                if (event->type() != QEvent::KeyPress)
                    return false;
                seen.push_back(stage);
                return int(stage) == taker;
            });
        }
        QTest::keyClick(&field, Qt::Key_B);
        QCOMPARE(seen, asked);
        // A key no stage takes reaches the field itself.
        QCOMPARE(field.toPlainText(), taker < 0 ? QStringLiteral("b") : QString());
    }

    // A handler whose owner is gone is never asked; one made again for the
    // same stage is asked before the one it stands in for.
    void ownersGoneAndMadeAgain()
    {
        CompositionArea field;
        std::vector<QString> seen;
        const auto record = [&seen](const QString &name) {
            return [&seen, name](QEvent *event) {
                if (event->type() == QEvent::KeyPress)
                    seen.push_back(name);
                return false;
            };
        };
        auto gone = std::make_unique<QObject>();
        QObject first, second;
        field.keyPipeline().add(KeyPipeline::Zoom, gone.get(), record(QStringLiteral("gone")));
        field.keyPipeline().add(KeyPipeline::Zoom, &first, record(QStringLiteral("first")));
        field.keyPipeline().add(KeyPipeline::Zoom, &second, record(QStringLiteral("second")));
        gone.reset();
        QTest::keyClick(&field, Qt::Key_A);
        QCOMPARE(seen, (std::vector<QString>{QStringLiteral("second"), QStringLiteral("first")}));
        QCOMPARE(field.toPlainText(), QStringLiteral("a"));
    }
};

QTEST_MAIN(TestKeyPipeline)
#include "tst_keypipeline.moc"
