#include "TranslationColumn.h"

#include "FlatButton.h"
#include "OpenAddress.h"
#include "QueryText.h"
#include "SendText.h"
#include "SvgPicture.h"
#include "WebAddress.h"

#include <QPainterPath>
#include <QVBoxLayout>

const std::array<TranslationButton, 9> kTranslationButtons = {{
    {"SpeedButton95", QRect(2, 80, 96, 24), "fr", "French"},
    {"SpeedButton96", QRect(2, 103, 96, 29), "en", "English"},
    {"SpeedButton97", QRect(2, 135, 96, 29), "es", "Spanish"},
    {"SpeedButton98", QRect(2, 166, 96, 26), "it", "Italian"},
    {"SpeedButton99", QRect(2, 192, 96, 25), "de", "German"},
    {"SpeedButton100", QRect(2, 218, 96, 23), "tr", "Turkish"},
    {"SpeedButton101", QRect(2, 245, 96, 26), "ru", "Russian"},
    {"SpeedButton115", QRect(5, 55, 96, 26), "ar", "Arabic"},
    {"SpeedButton116", QRect(6, 26, 96, 26), "fa", "Persian"},
}};

QString translationButtonName(const TranslationButton &row)
{
    return QStringLiteral("Translate into ") + QLatin1StringView(row.language);
}

QString translationButtonDescription(const TranslationButton &row)
{
    return QStringLiteral("Opens a translation of the text into %1 in the web browser")
        .arg(QLatin1StringView(row.language));
}

void buildTranslationColumn(QWidget *column, const CompositionArea &area)
{
    // The picture follows the column's size (it grows with the window); the
    // buttons keep their places over it.
    auto *picture = new SvgPicture(QStringLiteral(":/web/translation-column.svg"), SvgPicture::Fit::Stretch, column);
    picture->setObjectName(QStringLiteral("Image2"));
    auto *fill = new QVBoxLayout(column);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(picture);

    for (const TranslationButton &row : kTranslationButtons) {
        auto *button = new FlatButton(column);
        button->setObjectName(QLatin1StringView(row.name));
        button->setGeometry(row.rect);
        // Hover and press follow the entry's field in the picture.
        QPainterPath field;
        field.addRoundedRect(QRectF(button->rect()).adjusted(1, 1.5, -1, -1.5), 3, 3);
        button->setLookShape(field);
        button->setAccessibleName(translationButtonName(row));
        button->setAccessibleDescription(translationButtonDescription(row));
        const QString code = QLatin1StringView(row.code);
        QObject::connect(button, &FlatButton::clicked, button, [button, code, &area] {
            sendText(button->window(), area, QueryKind::DisplayLines,
                     [&code](const QString &query) { return buildTranslationAddress(code, query); });
        });
    }
}
