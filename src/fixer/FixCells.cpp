#include "FixCells.h"

#include "ArabicScript.h"
#include "CharName.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <optional>

namespace {

constexpr QChar kLri(0x2066), kRli(0x2067), kPdi(0x2069);
constexpr QChar kLrm(0x200E), kRlm(0x200F);

bool isSeparator(QChar c)
{
    return c.isSpace() || c == QChar::ParagraphSeparator;
}

// The direction a character's letters run in, or none for the rest.
std::optional<Qt::LayoutDirection> strongDirection(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirL:
        return Qt::LeftToRight;
    case QChar::DirR:
    case QChar::DirAL:
        return Qt::RightToLeft;
    default:
        return std::nullopt;
    }
}

// Marks and joiners end a word as its letters do.
bool staysInWord(char32_t c)
{
    return QChar::category(c) == QChar::Mark_NonSpacing || c == 0x200C || c == 0x200D;
}

// Unicode's names without the "ARABIC LETTER" every letter here shares:
// "KAF", "KEHEH".
QString shortNames(const QString &text)
{
    return charNames(text).remove(QStringLiteral("ARABIC LETTER "));
}

QString ruleName(PersianFixer::Rule rule)
{
    for (const PersianFixer::RuleInfo &info : PersianFixer::rules()) {
        if (info.rule == rule)
            return QCoreApplication::translate("PersianFixer", info.description);
    }
    return {};
}

// The word around a change, from the space before it to the space after,
// and what it becomes; spaces and ZWNJs it adds or removes made visible.
QPair<QString, QString> wordOf(const QString &text, const PersianFixer::Change &c)
{
    qsizetype from = c.position;
    while (from > 0 && !isSeparator(text[from - 1]))
        --from;
    qsizetype to = c.position + c.before.size();
    while (to < text.size() && !isSeparator(text[to]))
        ++to;
    auto visible = [](QString s) {
        s.replace(QChar(ArabicScript::zwnj), QStringLiteral("\u200c\u2038\u200c"));
        s.replace(QLatin1Char(' '), QStringLiteral("\u2423"));
        return s;
    };
    const QString head = text.mid(from, c.position - from);
    const QString tail = text.mid(c.position + c.before.size(), to - c.position - c.before.size());
    return {visible(head + c.before + tail), visible(head + c.after + tail)};
}

} // namespace

namespace FixCells {

QString inReadingOrder(const QString &text, Qt::LayoutDirection direction)
{
    const Qt::LayoutDirection other = direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
    QString out(direction == Qt::RightToLeft ? kRlm : kLrm);
    const QList<uint> chars = text.toUcs4();
    auto piece = [&chars](qsizetype from, qsizetype to) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData() + from), to - from);
    };
    for (qsizetype i = 0; i < chars.size();) {
        if (QChar::isSpace(chars[i])) {
            out += piece(i, i + 1);
            ++i;
            continue;
        }
        // A word, without the neutral punctuation around it ("(ZWNJ)", "ها,").
        qsizetype end = i;
        while (end < chars.size() && !QChar::isSpace(chars[end]))
            ++end;
        qsizetype first = i, last = end;
        while (first < last && !strongDirection(chars[first]))
            ++first;
        while (last > first && !strongDirection(chars[last - 1]) && !staysInWord(chars[last - 1]))
            --last;
        bool theirs = false, ours = false;
        for (qsizetype k = first; k < last; ++k) {
            theirs = theirs || strongDirection(chars[k]) == other;
            ours = ours || strongDirection(chars[k]) == direction;
        }
        if (theirs && !ours)
            out += piece(i, first) + (other == Qt::RightToLeft ? kRli : kLri) + piece(first, last) + kPdi + piece(last, end);
        else
            out += piece(i, end);
        i = end;
    }
    return out;
}

Cells of(const QString &text, const PersianFixer::Change &change, Qt::LayoutDirection window,
         const LookAlike &lookAlike)
{
    auto [before, after] = wordOf(text, change);
    if (!change.before.isEmpty() && !change.after.isEmpty() && lookAlike && lookAlike(before, after)) {
        // Unicode's names, in its own (Latin) letters, after the word.
        before += QStringLiteral("  ") + kLri + shortNames(change.before) + kPdi;
        after += QStringLiteral("  ") + kLri + shortNames(change.after) + kPdi;
    }
    // The words are Persian whatever the window's language.
    return {kRli + before + kPdi, kRli + after + kPdi, inReadingOrder(ruleName(change.rule), window)};
}

bool drawnAlike(const QString &a, const QString &b, const QFont &font)
{
    const QFontMetrics fm(font);
    const QSize size(qMax(fm.horizontalAdvance(a), fm.horizontalAdvance(b)) + 4, fm.height() + 4);
    auto draw = [&](const QString &word) {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.setLayoutDirection(Qt::RightToLeft);
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignRight | Qt::AlignVCenter, word);
        return image;
    };
    return draw(a) == draw(b);
}

} // namespace FixCells
