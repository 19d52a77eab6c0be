// What one click costs as the text grows: the edit keys, the web buttons'
// query texts and the display lines, each beside the ways it could be done.
#include "BenchText.h"
#include "CompositionArea.h"
#include "QueryText.h"
#include "RatioTable.h"
#include "RememberTools.h"
#include "TranslationColumn.h"
#include "WebAddress.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

const QString kBeh = QStringLiteral("\u0628");
const qsizetype kSizes[] = {1000, 10000, 100000, 1000000};
const TextShape kShapes[] = {TextShape::Paragraphs, TextShape::SingleParagraph};

void settle()
{
    QCoreApplication::processEvents();
}

// After a click the event loop paints what changed; repaint() forces it now
// and the events that follow find nothing left to paint.
void paintNow(CompositionArea &area)
{
    area.viewport()->repaint();
    settle();
}

// A paste as a user makes it; a long one goes in slices, and what follows
// starts once it is all in.
void pasteWhole(CompositionArea &area, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    area.paste();
    while (area.isInserting())
        QCoreApplication::processEvents();
}

// A shown field at its design size holding `text`, caret at the end, painted.
// `paste` puts the text in through the clipboard, as a user would.
std::unique_ptr<CompositionArea> makeField(const QString &text, bool paste)
{
    auto area = std::make_unique<CompositionArea>();
    area->resize(847, 202);
    area->show();
    settle();
    if (paste) {
        pasteWhole(*area, text);
    } else {
        area->setText(text);
        area->setSelStart(int(area->textLength()));
    }
    paintNow(*area);
    return area;
}

// The click as first described: read the whole text, set it back with the
// letter, scroll to the end, caret after the last unit.
void literalAddLetter(CompositionArea &area, const QString &letter)
{
    const QString whole = area.text() + letter;
    area.setText(whole);
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    area.setSelStart(int(whole.size()));
}

// How many iterations a case runs: Google Benchmark's own choice, or a fixed
// count where untimed work (a paste, a click to undo) may cost more than the
// timed part, or where one iteration lays out the whole text.
enum class Count { Auto, Bounded, FullLayout };

struct Case {
    const char *name;
    bool paste; // the text arrives by paste rather than setText
    Count count;
    std::function<void(benchmark::State &, CompositionArea &)> body;
};

benchmark::IterationCount fixedIterations(Count count, qsizetype size, TextShape shape)
{
    if (count == Count::FullLayout || shape == TextShape::SingleParagraph)
        return size >= 1000000 ? 2 : size >= 100000 ? 5 : 20;
    return size >= 1000000 ? 20 : 50;
}

const Case kCases[] = {
    // The floor of every click: painting the field with nothing changed.
    {"repaint_only", false, Count::Auto,
     [](benchmark::State &state, CompositionArea &area) {
         for (auto _ : state)
             paintNow(area);
     }},
    {"click", false, Count::Auto,
     [](benchmark::State &state, CompositionArea &area) {
         for (auto _ : state) {
             area.AddLetter(kBeh);
             paintNow(area);
         }
     }},
    // The same click with the draft keeping the text, as in the program: a
    // change only starts its timer; the text is taken and written a moment
    // later, and those writes fall inside the timing too.
    {"click_with_draft", false, Count::Auto,
     [](benchmark::State &state, CompositionArea &area) {
         QTemporaryDir dir;
         auto *tools = new RememberTools(&area, nullptr,
                                         std::make_unique<History>(dir.filePath(QStringLiteral("h.json"))), dir.path());
         for (auto _ : state) {
             area.AddLetter(kBeh);
             paintNow(area);
         }
         delete tools;
     }},
    // The floor: a bare QPlainTextEdit of the same size, font and text
    // option holding the same text, one letter put at its end and painted.
    {"click_floor", false, Count::Auto,
     [](benchmark::State &state, CompositionArea &area) {
         QPlainTextEdit floor;
         floor.setFont(area.font());
         floor.document()->setDefaultTextOption(area.document()->defaultTextOption());
         floor.resize(area.size());
         floor.setPlainText(area.toPlainText());
         area.hide();
         floor.show();
         settle();
         floor.moveCursor(QTextCursor::End);
         floor.viewport()->repaint();
         for (auto _ : state) {
             floor.textCursor().insertText(kBeh);
             floor.ensureCursorVisible();
             floor.viewport()->repaint();
             settle();
         }
     }},
    {"click_literal", false, Count::Auto,
     [](benchmark::State &state, CompositionArea &area) {
         for (auto _ : state) {
             literalAddLetter(area, kBeh);
             paintNow(area);
         }
     }},
    {"delete_back", false, Count::Bounded,
     [](benchmark::State &state, CompositionArea &area) {
         for (auto _ : state) {
             area.deleteBack();
             paintNow(area);
             state.PauseTiming();
             area.AddLetter(kBeh);
             paintNow(area);
             state.ResumeTiming();
         }
     }},
    {"new_line", false, Count::Bounded,
     [](benchmark::State &state, CompositionArea &area) {
         for (auto _ : state) {
             area.newLine();
             paintNow(area);
             state.PauseTiming();
             area.deleteBack();
             paintNow(area);
             state.ResumeTiming();
         }
     }},
    {"docline_first", true, Count::FullLayout,
     [](benchmark::State &state, CompositionArea &area) {
         const QString text = area.text();
         for (auto _ : state) {
             benchmark::DoNotOptimize(docline(area));
             state.PauseTiming();
             area.clearText();
             pasteWhole(area, text);
             paintNow(area);
             state.ResumeTiming();
         }
     }},
    {"docline_after_click", true, Count::Bounded,
     [](benchmark::State &state, CompositionArea &area) {
         benchmark::DoNotOptimize(docline(area));
         for (auto _ : state) {
             state.PauseTiming();
             area.AddLetter(kBeh);
             paintNow(area);
             state.ResumeTiming();
             benchmark::DoNotOptimize(docline(area));
         }
     }},
    {"lines_first", true, Count::FullLayout,
     [](benchmark::State &state, CompositionArea &area) {
         const QString text = area.text();
         for (auto _ : state) {
             benchmark::DoNotOptimize(area.lineCount());
             state.PauseTiming();
             area.clearText();
             pasteWhole(area, text);
             paintNow(area);
             state.ResumeTiming();
         }
     }},
    {"lines_after_click", true, Count::Bounded,
     [](benchmark::State &state, CompositionArea &area) {
         benchmark::DoNotOptimize(area.lineCount());
         for (auto _ : state) {
             state.PauseTiming();
             area.AddLetter(kBeh);
             paintNow(area);
             state.ResumeTiming();
             benchmark::DoNotOptimize(area.lineCount());
         }
     }},
};

void registerEditCases()
{
    for (const Case &c : kCases) {
        for (const TextShape shape : kShapes) {
            for (const qsizetype size : kSizes) {
                const std::string name = std::string(c.name) + '/' + shapeName(shape) + '/'
                                         + std::to_string(size);
                auto *b = benchmark::RegisterBenchmark(
                    name.c_str(), [&c, shape, size](benchmark::State &state) {
                        auto area = makeField(makeBenchText(size, shape), c.paste);
                        c.body(state, *area);
                    });
                b->Unit(benchmark::kMillisecond);
                if (c.count == Count::Auto)
                    b->MinTime(0.2);
                else
                    b->Iterations(fixedIterations(c.count, size, shape));
            }
        }
    }
}

// The nine translation buttons and the three search buttons, each building
// its address on a text of a million units the user has just clicked into.
void registerAddressCases()
{
    const qsizetype size = 1000000;
    benchmark::RegisterBenchmark("addresses/translation_x9/1000000", [size](benchmark::State &state) {
        auto area = makeField(makeBenchText(size, TextShape::Paragraphs), true);
        benchmark::DoNotOptimize(docline(*area));
        for (auto _ : state) {
            for (const TranslationButton &t : kTranslationButtons)
                benchmark::DoNotOptimize(
                    buildTranslationAddress(QString::fromLatin1(t.code), docline(*area)));
        }
    })->Unit(benchmark::kMillisecond)->MinTime(0.2);
    benchmark::RegisterBenchmark("addresses/search_x3/1000000", [size](benchmark::State &state) {
        auto area = makeField(makeBenchText(size, TextShape::Paragraphs), true);
        for (auto _ : state) {
            for (const WebEntry e : {WebEntry::WebSearch, WebEntry::VideoSearch, WebEntry::SocialSearch})
                benchmark::DoNotOptimize(buildAddress(e, wholeTextQuery(*area)));
        }
    })->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerEditCases();
    registerAddressCases();

    RatioTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    table.print();
    benchmark::Shutdown();
    return 0;
}
