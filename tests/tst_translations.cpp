#include "Artwork.h"
#include "CompositionArea.h"
#include "FlatButton.h"
#include "KeyboardPanel.h"
#include "MainWindow.h"
#include "Menus.h"
#include "Settings.h"
#include "UiLanguage.h"
#include "VariantPopup.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QAccessible>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

// The Qt Linguist files in translations/ (complete, in step with the tr()
// texts of the sources, faithful to each text's placeholders), the choice of
// language, and the window in a right-to-left language.
namespace {

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString state;            // the translation's type: "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one per plural form, or one
};

struct TsFile {
    QString language;
    QList<Message> messages;
    QString error;
};

TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.readNextStartElement() && !xml.atEnd()) {
    }
    ts.language = xml.attributes().value(QLatin1StringView("language")).toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            ts.messages.append(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = {context, {}, xml.attributes().value(QLatin1StringView("numerus")) == u"yes", {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.state = xml.attributes().value(QLatin1StringView("type")).toString();
            if (!message.numerus)
                message.translations.append(xml.readElementText());
        } else if (name == u"numerusform") {
            message.translations.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

QString tsPath(const QString &language)
{
    return QStringLiteral(ZARNAB_TRANSLATIONS_DIR "/zarnab_%1.ts").arg(language);
}

// "%1".."%99", "%n" (also written "%Ln"), and tabs: what the code fills in or
// lays out, so a translation must keep every one of them.
QStringList markers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)|\\t"));
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.append(m.captured(0).remove(u'L'));
    found.sort();
    return found;
}

QString key(const Message &m)
{
    return m.context + u'\x1f' + m.source + (m.numerus ? QStringLiteral("\x1fnumerus") : QString());
}

bool hasLatinLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Latin)
            return true;
    }
    return false;
}

// The letters that set Arabic and Persian writing apart: Arabic yeh and kaf
// against Persian yeh and keheh.
const QString kArabicOnly = QStringLiteral(u"\u064A\u0643");
const QString kPersianOnly = QStringLiteral(u"\u06CC\u06A9");

// An accelerator mark where it breaks Arabic-script writing: inside a word,
// or on a first letter that joins the next one (Qt draws the marked letter
// apart, so «&کپی» shows its kaf cut off).
bool hasJoinBreakingMnemonic(const QString &text)
{
    // Not "&&", nor an entity of a rich text ("&amp;").
    static const QRegularExpression mark(
        QStringLiteral("(?<!&)&(?!(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z]+);)([^&])(\\p{M}*)(.?)"));
    for (const QRegularExpressionMatch &m : mark.globalMatch(text)) {
        const qsizetype at = m.capturedStart();
        if (at > 0 && (text[at - 1].isLetterOrNumber() || text[at - 1].isMark()))
            return true;
        const QChar marked = m.captured(2).front();
        const QString next = m.captured(4);
        const auto type = [](QChar c) { return c.joiningType(); };
        const bool markedJoinsNext = type(marked) == QChar::Joining_Dual || type(marked) == QChar::Joining_Left
                                  || type(marked) == QChar::Joining_Causing;
        const bool nextJoinsBack = !next.isEmpty()
                                && (type(next.front()) == QChar::Joining_Dual || type(next.front()) == QChar::Joining_Right
                                    || type(next.front()) == QChar::Joining_Causing);
        if (marked.isMark() || (markedJoinsNext && nextJoinsBack))
            return true;
    }
    return false;
}

// Every text of a menu and its submenus.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *a : menu->actions()) {
        texts << a->text();
        if (a->menu())
            texts << menuTexts(a->menu());
    }
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void complete_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : UiLanguage::available())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Every entry translated, in full, with the source's placeholders, in the
    // right script.
    void complete()
    {
        QFETCH(QString, language);
        const TsFile ts = readTs(tsPath(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, language);
        QVERIFY(!ts.messages.isEmpty());
        QStringList faults;
        for (const Message &m : ts.messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + u'"';
            if (!m.state.isEmpty())
                faults << where + QStringLiteral(" is ") + m.state;
            bool someFormCounts = false;
            for (const QString &t : m.translations) {
                if (t.trimmed().isEmpty()) {
                    faults << where + QStringLiteral(" has an empty translation");
                    continue;
                }
                QStringList want = markers(m.source);
                QStringList got = markers(t);
                if (m.numerus) {
                    // A plural form may say the number in words ("one", "two").
                    someFormCounts = someFormCounts || got.contains(QStringLiteral("%n"));
                    want.removeAll(QStringLiteral("%n"));
                    got.removeAll(QStringLiteral("%n"));
                }
                if (got != want)
                    faults << where + QStringLiteral(" -> \"%1\": placeholders %2, not %3")
                                          .arg(t, got.join(u' '), want.join(u' '));
                if ((language == u"fa" || language == u"ar") && hasLatinLetter(m.source) && t == m.source)
                    faults << where + QStringLiteral(" is left in English");
                const QString foreign = language == u"fa" ? kArabicOnly : language == u"ar" ? kPersianOnly : QString();
                for (const QChar c : foreign) {
                    if (t.contains(c) && !m.source.contains(c))
                        faults << where + QStringLiteral(" -> \"%1\" writes U+%2, a letter of the other language")
                                              .arg(t)
                                              .arg(c.unicode(), 4, 16, QLatin1Char('0'));
                }
            }
            if (m.numerus && !someFormCounts)
                faults << where + QStringLiteral(" never gives the number");
            for (const QString &t : m.translations) {
                if ((language == u"fa" || language == u"ar") && hasJoinBreakingMnemonic(t))
                    faults << where + QStringLiteral(" -> \"%1\" puts '&' where it breaks the joining of letters").arg(t);
            }
            // Key names go in through QKeySequence, in the words menus use.
            static const QRegularExpression keyName(QStringLiteral("\\b(Ctrl|Shift|Alt|Meta|Esc)\\b"));
            if (m.source.contains(keyName))
                faults << where + QStringLiteral(" names keys in English");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // lupdate run over the sources now finds exactly the entries of each file:
    // a new text not yet translated, or a translation of a text that is gone,
    // fails here. It also must not have met a tr() it cannot place.
    void inStepWithSources()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(ZARNAB_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral(ZARNAB_SOURCE_DIR),
                       QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QString warnings = QString::fromUtf8(lupdate.readAllStandardError()).trimmed();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));

        QSet<QString> inSources;
        for (const Message &m : readTs(fresh).messages)
            inSources.insert(key(m));
        QVERIFY(!inSources.isEmpty());
        for (const QString &language : UiLanguage::available()) {
            QSet<QString> inFile;
            for (const Message &m : readTs(tsPath(language)).messages)
                inFile.insert(key(m));
            QStringList faults;
            for (const QString &k : inSources - inFile)
                faults << QStringLiteral("not in zarnab_%1.ts: ").arg(language) + QString(k).replace(u'\x1f', u' ');
            for (const QString &k : inFile - inSources)
                faults << QStringLiteral("no longer in the sources (zarnab_%1.ts): ").arg(language)
                        + QString(k).replace(u'\x1f', u' ');
            faults.sort();
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        }
    }

    // Each language the program offers is compiled into it, and each file in
    // translations/ is offered.
    void everyLanguageBuiltIn()
    {
        for (const QString &language : UiLanguage::available()) {
            QTranslator translator;
            QVERIFY2(translator.load(QStringLiteral(":/i18n/zarnab_%1.qm").arg(language)), qPrintable(language));
            QVERIFY2(!translator.isEmpty(), qPrintable(language));
            QCOMPARE(translator.language(), language);
        }
        QStringList files = QDir(QStringLiteral(ZARNAB_TRANSLATIONS_DIR)).entryList({QStringLiteral("zarnab_*.ts")});
        files.replaceInStrings(QRegularExpression(QStringLiteral("^zarnab_(.*)\\.ts$")), QStringLiteral("\\1"));
        QCOMPARE(files, UiLanguage::available());
    }

    void choose_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("refused");
        const QStringList none;
        const QStringList persianUser{QStringLiteral("fa-IR"), QStringLiteral("fa")};
        QTest::newRow("system Persian") << QStringList{"zarnab"} << persianUser << "fa" << false;
        QTest::newRow("system French, region") << QStringList{"zarnab"} << QStringList{"fr-CA", "fr"} << "fr" << false;
        QTest::newRow("first language we have") << QStringList{"zarnab"} << QStringList{"de-DE", "de", "ar-EG"} << "ar"
                                                << false;
        QTest::newRow("none we have: English") << QStringList{"zarnab"} << QStringList{"ja-JP", "ja"} << "en" << false;
        QTest::newRow("C locale: English") << QStringList{"zarnab"} << QStringList{"C"} << "en" << false;
        QTest::newRow("--lang wins") << QStringList{"zarnab", "--lang", "ar"} << persianUser << "ar" << false;
        QTest::newRow("--lang=") << QStringList{"zarnab", "--lang=fr"} << persianUser << "fr" << false;
        QTest::newRow("--lang with region and encoding") << QStringList{"zarnab", "--lang", "fa_IR.UTF-8"} << none << "fa"
                                                         << false;
        QTest::newRow("--lang upper case") << QStringList{"zarnab", "--lang=EN"} << persianUser << "en" << false;
        QTest::newRow("--lang unknown") << QStringList{"zarnab", "--lang", "de"} << persianUser << "en" << true;
        QTest::newRow("--lang empty") << QStringList{"zarnab", "--lang="} << persianUser << "en" << true;
        QTest::newRow("--lang without value") << QStringList{"zarnab", "--lang"} << persianUser << "en" << true;
        QTest::newRow("program name is not an option") << QStringList{"--lang=fa"} << QStringList{"fr"} << "fr" << false;
    }
    void choose()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, uiLanguages);
        const UiLanguage::Choice choice = UiLanguage::choose(arguments, uiLanguages);
        QTEST(choice.language, "language");
        QTEST(!choice.error.isEmpty(), "refused");
    }

    void arabicScriptMenus_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hundred"); // 100 in the language's digits
        QTest::newRow("fa") << "fa" << QStringLiteral(u"\u06F1\u06F0\u06F0");
        QTest::newRow("ar") << "ar" << QStringLiteral(u"\u0661\u0660\u0660");
    }

    // The field's menu in Persian and Arabic, Qt's own entries included: no
    // accelerator mark that breaks joined letters, sizes in the language's digits. And a
    // key that appends two letters lists them with the language's own words.
    void arabicScriptMenus()
    {
        QFETCH(QString, language);
        QFETCH(QString, hundred);
        QVERIFY(UiLanguage::install(qApp, language));
        {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            TfrmMain window(std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini"))), 100);
            // Both menus, as they open.
            QMenu *menu = window.menus()->textMenu();
            QMenu *windowMenu = window.menus()->windowMenu();
            const QStringList texts = menuTexts(menu) + menuTexts(windowMenu);
            // Qt's entries are in the language: its translation is loaded.
            const QAction *copy = menu->findChild<QAction *>(QStringLiteral("edit-copy"));
            QVERIFY(copy);
            QVERIFY2(QString(copy->text()).remove(u'&').front().script() == QChar::Script_Arabic,
                     qPrintable(copy->text()));
            QStringList faults;
            for (const QString &t : texts) {
                if (hasJoinBreakingMnemonic(t))
                    faults << t;
            }
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'|')));
            const QAction *size = windowMenu->findChild<QAction *>(QStringLiteral("size100"));
            QVERIFY(size);
            QVERIFY2(size->text().contains(hundred), qPrintable(size->text()));
            delete menu;
            delete windowMenu;

            const QString lamAlef = QAccessible::queryAccessibleInterface(window.findChild<QWidget *>("SpeedButton44"))
                                        ->text(QAccessible::Description);
            QVERIFY2(lamAlef.contains(QStringLiteral("LAM")) && lamAlef.contains(QStringLiteral("ALEF")),
                     qPrintable(lamAlef));
            QVERIFY2(!lamAlef.contains(QStringLiteral(", ")), qPrintable(lamAlef));
        }
        QVERIFY(UiLanguage::install(qApp, QStringLiteral("en")));
    }

    void withoutJoinBreakingMnemonics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inside a Persian word") << QStringLiteral(u"ب&رش") << QStringLiteral(u"برش");
        QTest::newRow("after alef, inside a word") << QStringLiteral(u"ا&نسخ") << QStringLiteral(u"انسخ");
        QTest::newRow("first letter joins the next") << QStringLiteral(u"&کپی") << QStringLiteral(u"کپی");
        QTest::newRow("first letter joins nothing after") << QStringLiteral(u"&اصلاح") << QStringLiteral(u"&اصلاح");
        QTest::newRow("second word, dal") << QStringLiteral(u"چسباندن &در") << QStringLiteral(u"چسباندن &در");
        QTest::newRow("second word, peh") << QStringLiteral(u"کپی و &پیوند") << QStringLiteral(u"کپی و پیوند");
        QTest::newRow("one-letter word") << QStringLiteral(u"&ب %1") << QStringLiteral(u"&ب %1");
        QTest::newRow("past a vowel mark") << QStringLiteral(u"&بَا") << QStringLiteral(u"بَا");
        QTest::newRow("after a mark") << QStringLiteral(u"قصّ&ة") << QStringLiteral(u"قصّة");
        QTest::newRow("on a mark") << QStringLiteral(u"قص&ّ") << QStringLiteral(u"قصّ");
        QTest::newRow("after a ZWNJ") << QStringLiteral(u"متن\u200C&ها") << QStringLiteral(u"متن\u200Cها");
        QTest::newRow("literal ampersand") << QStringLiteral(u"x&&y") << QStringLiteral(u"x&&y");
        QTest::newRow("Latin word") << QStringLiteral(u"with Shift+&Insert") << QStringLiteral(u"with Shift+&Insert");
        QTest::newRow("inside a Latin word") << QStringLiteral(u"Cu&t") << QStringLiteral(u"Cut");
        QTest::newRow("at the end") << QStringLiteral(u"ab&") << QStringLiteral(u"ab&");
        QTest::newRow("entity of a rich text") << QStringLiteral(u"<p>R&amp;D &#1604;</p>")
                                              << QStringLiteral(u"<p>R&amp;D &#1604;</p>");
    }
    void withoutJoinBreakingMnemonics()
    {
        QFETCH(QString, text);
        QTEST(UiLanguage::withoutJoinBreakingMnemonics(text), "shown");
        // What is left passes the check the translations meet.
        QVERIFY(!hasJoinBreakingMnemonic(UiLanguage::withoutJoinBreakingMnemonics(text)));
    }

    // In Persian the words change and menus lay out right to left, but the
    // window's own design, its fixed texts and its pictures do not move.
    void persianWindow()
    {
        const auto grabRegions = [](TfrmMain &window) {
            QList<QImage> images;
            for (const char *name : {"Panel2", "Panel3", "Panel4"}) {
                auto *region = window.findChild<QWidget *>(QLatin1StringView(name));
                images.append(region ? region->grab().toImage() : QImage());
            }
            return images;
        };
        QVERIFY(UiLanguage::install(qApp, QStringLiteral("fa")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(QLocale().language(), QLocale::Persian);
        QList<QImage> persian, persianVariantFaces;
        {
            Artwork::reset();
            TfrmMain window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
            persian = grabRegions(window);

            // Our words are Persian; the design's are not translated.
            QCOMPARE(window.findChild<QWidget *>("SpeedButton96")->accessibleName(),
                     QStringLiteral(u"ترجمه به انگلیسی"));
            QCOMPARE(window.findChild<QWidget *>("Memo1")->accessibleName(), QStringLiteral(u"متن در حال نگارش"));
            QVERIFY(window.windowTitle().startsWith(QStringLiteral("Vozirod gratuit offert par www.")));
            QCOMPARE(window.findChild<QWidget *>("SpeedButton102")->accessibleName(), QStringLiteral("About"));
            // The space bar's variants show and are named in Persian words,
            // Unicode's names told besides.
            auto *panel = window.findChild<KeyboardPanel *>();
            QVERIFY(panel && panel->openVariants(u"SpeedButton80"));
            QStringList variantNames;
            for (FlatButton *key : panel->openPopup()->keys()) {
                variantNames << key->accessibleName();
                persianVariantFaces << key->grab().toImage();
            }
            QCOMPARE(variantNames, (QStringList{u"فاصله"_qs, u"نیم‌فاصله"_qs, u"اتصال‌دهندهٔ بی‌پهنا (اتصال)"_qs,
                                                u"فاصلهٔ نشکن (نشکن)"_qs, u"فاصلهٔ نشکن باریک (باریک)"_qs}));
            QCOMPARE(panel->openPopup()->keys().at(1)->accessibleDescription(), u"ZERO WIDTH NON-JOINER"_qs);
            panel->openPopup()->dismiss();

            // The field's menu: right to left, with Qt's own entries in Persian too.
            auto *field = window.findChild<CompositionArea *>("Memo1");
            QVERIFY(field);
            // What the field does on a right click, short of running the menu.
            QMenu *menu = window.menus()->textMenu();
            QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
            QStringList texts;
            for (const QAction *a : menu->actions())
                texts << a->text();
            delete menu;
            QVERIFY2(texts.contains(QStringLiteral(u"کپی به‌صورت")), qPrintable(texts.join(u'|')));
            QVERIFY2(!texts.join(u'|').contains(QStringLiteral("Select All")), qPrintable(texts.join(u'|')));
        }

        // The keyboard, the translation column and the bottom bar are drawn as
        // in English. Text drawn after other words (the typing strip's) may
        // differ by a few levels of antialiasing; anything mirrored, moved or
        // translated differs by far more.
        QVERIFY(UiLanguage::install(qApp, QStringLiteral("en")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        Artwork::reset();
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChild<QWidget *>("SpeedButton96")->accessibleName(), QStringLiteral("Translate into English"));
        const QList<QImage> english = grabRegions(window);
        // Those faces read other words in English (SP, ZWNJ...).
        auto *panel = window.findChild<KeyboardPanel *>();
        QVERIFY(panel && panel->openVariants(u"SpeedButton80"));
        const auto englishVariants = panel->openPopup()->keys();
        QCOMPARE(englishVariants.size(), persianVariantFaces.size());
        for (qsizetype i = 0; i < englishVariants.size(); ++i)
            QVERIFY(Artwork::largestDifference(englishVariants[i]->grab().toImage(), persianVariantFaces[i]) > 64);
        panel->openPopup()->dismiss();
        QCOMPARE(persian.size(), english.size());
        for (int i = 0; i < persian.size(); ++i) {
            QVERIFY(!persian[i].isNull());
            const int difference = Artwork::largestDifference(persian[i], english[i]);
            QVERIFY2(difference >= 0 && difference <= 8,
                     qPrintable(QStringLiteral("region %1 differs by %2").arg(i).arg(difference)));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
