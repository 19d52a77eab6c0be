/*
 * Lays see-through buttons over a picture of language entries and keeps them there as the column
 * changes size. buildTranslationColumn creates the picture, then one button per table row, and
 * last a ButtonsFollowPicture, which recomputes the buttons' places on each resize of the column.
 * A click goes through sendText with the row's language code. The composition area is held by
 * reference and must outlive the buttons.
 */
#include "TranslationColumn.h"

#include "FlatButton.h"
#include "OpenAddress.h"
#include "QueryText.h"
#include "SendText.h"
#include "SvgPicture.h"
#include "WebAddress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainterPath>
#include <QVBoxLayout>

// The rows keep their order for stacking: SpeedButton95 covers rows 80 to 103 and SpeedButton96
// starts at 103, so English takes a click there.
const std::array<TranslationButton, 9> kTranslationButtons = {{
    {"SpeedButton95", QRect(2, 80, 96, 24), "fr", QT_TRANSLATE_NOOP("TranslationColumn", "French")},
    {"SpeedButton96", QRect(2, 103, 96, 29), "en", QT_TRANSLATE_NOOP("TranslationColumn", "English")},
    {"SpeedButton97", QRect(2, 135, 96, 29), "es", QT_TRANSLATE_NOOP("TranslationColumn", "Spanish")},
    {"SpeedButton98", QRect(2, 166, 96, 26), "it", QT_TRANSLATE_NOOP("TranslationColumn", "Italian")},
    {"SpeedButton99", QRect(2, 192, 96, 25), "de", QT_TRANSLATE_NOOP("TranslationColumn", "German")},
    {"SpeedButton100", QRect(2, 218, 96, 23), "tr", QT_TRANSLATE_NOOP("TranslationColumn", "Turkish")},
    {"SpeedButton101", QRect(2, 245, 96, 26), "ru", QT_TRANSLATE_NOOP("TranslationColumn", "Russian")},
    {"SpeedButton115", QRect(5, 55, 96, 26), "ar", QT_TRANSLATE_NOOP("TranslationColumn", "Arabic")},
    {"SpeedButton116", QRect(6, 26, 96, 26), "fa", QT_TRANSLATE_NOOP("TranslationColumn", "Persian")},
}};

QString translationButtonName(const TranslationButton &row)
{
    // The language name is translated by itself and then put into the translated sentence, so one
    // sentence serves all the languages.
    return QCoreApplication::translate("TranslationColumn", "Translate into %1")
        .arg(QCoreApplication::translate("TranslationColumn", row.language));
}

QString translationButtonDescription(const TranslationButton &row)
{
    return QCoreApplication::translate("TranslationColumn", "Opens a translation of the text into %1 in the web browser")
        .arg(QCoreApplication::translate("TranslationColumn", row.language));
}

namespace {

// The column's size as designed: the buttons' rectangles are given at it.
constexpr QSize kDesignSize(106, 277);

// Rounds the edges, not the width and height, so that rectangles that touch in the design still
// touch. At a factor of 1.25, Italian (top 166, height 26) runs from 208 to 240, where German
// begins; a height rounded by itself would be 33 and overlap it by a row.
QRect scaled(const QRect &r, qreal sx, qreal sy)
{
    const int left = qRound(r.left() * sx);
    const int top = qRound(r.top() * sy);
    return QRect(left, top, qRound((r.left() + r.width()) * sx) - left, qRound((r.top() + r.height()) * sy) - top);
}

void setPlace(FlatButton *button, const QRect &rect)
{
    // Must come before the path, which is built from the button's new size.
    button->setGeometry(rect);
    // Hover and press follow the entry's field in the picture.
    QPainterPath field;
    field.addRoundedRect(QRectF(button->rect()).adjusted(1, 1.5, -1, -1.5), 3, 3);
    button->setLookShape(field);
}

// The picture stretches with the column; each button stays on its entry, so
// that a click on a label opens that language at any window size.
class ButtonsFollowPicture : public QObject
{
public:
    // The buttons must come in the order of kTranslationButtons, one for each row, because
    // eventFilter pairs them by index.
    ButtonsFollowPicture(QWidget *column, QList<FlatButton *> buttons)
        : QObject(column)
        , m_buttons(std::move(buttons))
    {
        column->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            // The filter sits on the column alone, so the cast holds; the widget already has its
            // new size when the event arrives.
            const QSize size = static_cast<QWidget *>(watched)->size();
            const qreal sx = qreal(size.width()) / kDesignSize.width();
            const qreal sy = qreal(size.height()) / kDesignSize.height();
            // Starts from the design rectangles each time, so rounding errors do not add up. In a
            // column of 212 by 554 both factors are 2, and French moves to (4, 160) with a size of
            // 192 by 48.
            for (std::size_t i = 0; i < kTranslationButtons.size(); ++i)
                setPlace(m_buttons[qsizetype(i)], scaled(kTranslationButtons[i].rect, sx, sy));
        }
        // The event is only observed; the column still handles it.
        return false;
    }

private:
    QList<FlatButton *> m_buttons;
};

} // namespace

void buildTranslationColumn(QWidget *column, const CompositionArea &area)
{
    // The picture follows the column's size (it grows with the window), and
    // the buttons follow the picture.
    auto *picture = new SvgPicture(QStringLiteral(":/web/translation-column.svg"), SvgPicture::Fit::Stretch, column);
    picture->setObjectName(QStringLiteral("Image2"));
    // Only the picture is in the layout. The buttons are later children of the same column, so
    // they lie above it and are placed by hand.
    auto *fill = new QVBoxLayout(column);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(picture);

    QList<FlatButton *> buttons;
    for (const TranslationButton &row : kTranslationButtons) {
        auto *button = new FlatButton(column);
        button->setObjectName(QLatin1StringView(row.name));
        // The place at the design size holds until the first resize event.
        setPlace(button, row.rect);
        button->setAccessibleName(translationButtonName(row));
        button->setAccessibleDescription(translationButtonDescription(row));
        const QString code = QLatin1StringView(row.code);
        QObject::connect(button, &FlatButton::clicked, button, [button, code, &area] {
            // The inner lambda may refer to `code` because sendText is done with it before it
            // returns.
            sendText(button->window(), area, QueryKind::DisplayLines,
                     [&code](const QString &query) { return buildTranslationAddress(code, query); });
        });
        buttons.append(button);
    }
    // Needs the complete list, so it comes last; the column owns it as its parent.
    new ButtonsFollowPicture(column, std::move(buttons));
}
