// Runs sequences of composition operations on a real CompositionArea and
// checks it against the plain model after every step.
#include "CompositionArea.h"
#include "PlainText.h"

#include <QApplication>
#include <QKeyEvent>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// One field serves every input, so each input has to empty it before its first step.
CompositionArea *area = nullptr;

// Texts worth appending: some key texts, break forms, marks, surrogates,
// bidi and other controls; anything else comes from the input itself.
const std::array<const char16_t *, 16> kPieces = {
    u"\u0628", u"\u064E", u"\u0644\u0627", u"\u0627\u0644", u"\u0647\u0654",
    u"\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645", u" ", u"\r\n", u"\r", u"\n",
    u"\u2029", u"\U0001F600", u"\xD83D", u"\xDE00", u"\u202E\u2066x\u202C", u"\u0000\u0007\t",
};

// Printable keys a user can type; each is accepted by the field as input.
const std::array<const char16_t *, 6> kTyped = {u"a", u"\u0628", u"\u064E", u" ", u"\U0001F600", u"\u200C"};

// Prints lengths and selection but not the text itself. The abort is what makes libFuzzer report
// the input as a crash and keep it.
[[noreturn]] void failed(const char *what, const PlainText &model)
{
    std::fprintf(stderr, "mismatch in %s: text %lld/%lld units, selStart %d/%lld, selLength %d/%lld\n", what,
                 (long long)area->text().size(), (long long)model.text.size(), area->selStart(),
                 (long long)model.selStart, area->selLength(), (long long)model.selLength);
    std::abort();
}

// Call it after the same operation has been applied to both field and model; the step name then
// tells which operation made them differ. The length is compared on its own because the field
// reports it through a separate method.
void check(const PlainText &model, const char *step)
{
    if (area->text() != model.text || area->textLength() != model.text.size())
        failed(step, model);
    if (area->selStart() != model.selStart || area->selLength() != model.selLength)
        failed(step, model);
}

void checkLines(const PlainText &model)
{
    // The display lines are the text cut at wrap points and breaks: together
    // they give back the text without its breaks.
    const QStringList lines = area->displayLines();
    if (lines.size() != area->lineCount())
        failed("lineCount", model);
    QString joined = lines.join(QString());
    QString expected = model.text;
    // Only CR LF pairs are taken out, so a lone CR or LF in the model's text would still be
    // expected in the lines. "ab\r\ncd" wrapped after "a" gives "a", "b", "cd", which join to
    // "abcd", the same as the text without its break.
    expected.remove(QStringLiteral("\r\n"));
    if (joined != expected)
        failed("displayLines", model);
}

// Builds up to 12 raw UTF-16 units, so lone surrogates and control characters can occur and the
// result may be empty. It stops early when the input runs out: 5 units asked for with 4 bytes left
// give 2.
QString pieceFromInput(FuzzedDataProvider &in)
{
    const size_t units = in.ConsumeIntegralInRange<size_t>(0, 12);
    QString s;
    for (size_t i = 0; i < units && in.remaining_bytes() >= 2; ++i)
        s.append(QChar(in.ConsumeIntegral<char16_t>()));
    return s;
}

// Mixes the extremes of int, the exact end of the text and values up to 3 outside either end. For
// a text of 10 units the default case draws from -3 to 13. Field and model must agree on what an
// out-of-range position means.
int position(FuzzedDataProvider &in, const PlainText &model)
{
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return INT_MIN;
    case 1:
        return INT_MAX;
    case 2:
        return int(model.text.size());
    default:
        return in.ConsumeIntegralInRange<int>(-3, int(model.text.size()) + 3);
    }
}

// sendEvent delivers before it returns, so the events can live on the stack and the field has
// handled the key by the time check runs.
void type(const QString &text, int key = Qt::Key_unknown)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(area, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(area, &release);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Has to be set before the QApplication is constructed, which is when the platform is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "fuzz_composition";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    area = new CompositionArea;
    // The width decides where lines wrap, so a fixed size keeps displayLines repeatable from one
    // run to the next.
    area->resize(847, 202);
    area->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // No event loop runs here: deliver what the last input posted (scroll
    // bar ranges, repaints), or the queue grows with every input.
    QCoreApplication::sendPostedEvents();
    // Brings the field back to the empty state that a new PlainText starts from; text left by the
    // last input would fail the first check.
    area->setText(QString());
    PlainText model;
    while (in.remaining_bytes() > 0) {
        // Each choice uses up a byte of input, so the loop ends. The numbers are in effect the
        // input format: renumbering the cases changes what saved inputs do, and a new case needs
        // the upper bound raised.
        switch (in.ConsumeIntegralInRange<int>(0, 11)) {
        case 0: {
            const QString s = QString::fromUtf16(in.PickValueInArray(kPieces));
            area->AddLetter(s);
            model.addLetter(s);
            check(model, "AddLetter");
            break;
        }
        case 1: {
            const QString s = pieceFromInput(in);
            area->AddLetter(s);
            model.addLetter(s);
            check(model, "AddLetter (input)");
            break;
        }
        case 2:
            area->deleteBack();
            model.deleteBack();
            check(model, "deleteBack");
            break;
        case 3:
            area->newLine();
            model.newLine();
            check(model, "newLine");
            break;
        case 4:
            area->clearText();
            model.clear();
            check(model, "clearText");
            break;
        case 5:
            area->selectWholeText();
            model.selectAll();
            check(model, "selectWholeText");
            break;
        case 6: {
            // Drawn once and passed to both sides; a second call would consume more input and
            // could give another position.
            const int pos = position(in, model);
            area->setSelStart(pos);
            model.setSelStart(pos);
            check(model, "setSelStart");
            break;
        }
        case 7: {
            const int start = position(in, model);
            // Lengths run from -8 to 8, or a thousand times that, so negative ones and ones far
            // past the end both occur: -3 becomes -3000.
            const int length = in.ConsumeIntegralInRange<int>(-8, 8) * (in.ConsumeBool() ? 1 : 1000);
            area->setSelection(start, length);
            model.setSelection(start, length);
            check(model, "setSelection");
            break;
        }
        case 8: {
            const QString s = QString::fromUtf16(in.PickValueInArray(kTyped));
            type(s);
            // Typed text and insertPlainText share this model operation, while AddLetter has its
            // own.
            model.insertAtCaret(s);
            check(model, "typing");
            break;
        }
        case 9:
            // Either key must do exactly what newLine does, just as a typed Backspace below must
            // match deleteBack.
            type(QStringLiteral("\r"), in.ConsumeBool() ? Qt::Key_Return : Qt::Key_Enter);
            model.newLine();
            check(model, "typed Return");
            break;
        case 10:
            type(QStringLiteral("\b"), Qt::Key_Backspace);
            model.deleteBack();
            check(model, "typed Backspace");
            break;
        case 11: {
            const QString s = pieceFromInput(in);
            area->insertPlainText(s);
            model.insertAtCaret(s);
            check(model, "insertPlainText");
            break;
        }
        }
    }
    // Wrapping is compared once, on the text the whole sequence leaves behind, not after each
    // step.
    checkLines(model);
    return 0;
}
