/*
 * Builds the bar's buttons from one table and wires their clicks. Each row gives a button its
 * place, face, texts and web entry; a row without an entry is made by the caller's
 * makeAboutButton. A click either opens a fixed address or sends the composition area's text
 * through an address builder. The faces to be drawn ahead are gathered along the way and started
 * together at the end.
 */
#include "BottomBar.h"

#include "FlatButton.h"
#include "OpenAddress.h"
#include "SendText.h"
#include "QueryText.h"
#include "SvgPicture.h"

#include <QCoreApplication>
#include <QPainterPath>

const std::array<BottomBarButton, 5> kBottomBarButtons = {{
    {"SpeedButton92", QRect(555, 6, 95, 89), ":/web/social-search.svg", WebEntry::SocialSearch, true, nullptr,
     QT_TRANSLATE_NOOP("BottomBar", "Search Facebook"), QT_TRANSLATE_NOOP("BottomBar", "Searches Facebook for the text")},
    {"SpeedButton93", QRect(740, 6, 91, 87), ":/web/web-search.svg", WebEntry::WebSearch, true, nullptr,
     QT_TRANSLATE_NOOP("BottomBar", "Search the web"), QT_TRANSLATE_NOOP("BottomBar", "Searches the web with Google for the text")},
    {"SpeedButton94", QRect(649, 5, 91, 87), ":/web/video-search.svg", WebEntry::VideoSearch, true, nullptr,
     QT_TRANSLATE_NOOP("BottomBar", "Search YouTube"), QT_TRANSLATE_NOOP("BottomBar", "Searches YouTube for the text")},
    // The About button is announced by its caption, which stays as designed.
    {"SpeedButton102", QRect(9, 6, 91, 87), nullptr, std::nullopt, false, nullptr, "About",
     QT_TRANSLATE_NOOP("BottomBar", "Shows the About dialog")},
    {"SpeedButton103", QRect(106, 4, 426, 91), ":/web/keyboard-banner.svg", WebEntry::PersianKeyboardPage, false,
     "تعريب الحروف اللاتينية ", QT_TRANSLATE_NOOP("BottomBar", "Persian keyboard page"), QT_TRANSLATE_NOOP("BottomBar", "Opens the maker's Persian keyboard page")},
}};

void buildBottomBar(QWidget *bar, const CompositionArea &area,
                    const std::function<FlatButton *(QWidget *bar)> &makeAboutButton)
{
    // The faces are drawn ahead on a worker for a first start, each from a
    // renderer of its own there.
    std::vector<Artwork::Ahead> faces;
    for (const BottomBarButton &row : kBottomBarButtons) {
        // The caller's button has to bring its own click action, as the loop connects none for a
        // row without an entry.
        FlatButton *button = row.entry ? new FlatButton(bar) : makeAboutButton(bar);
        button->setObjectName(QLatin1StringView(row.name));
        button->setGeometry(row.rect);
        if (row.face) {
            const QString face = QLatin1StringView(row.face);
            button->setFacePainter(centredSvgFace(face));
            button->setAheadFace([face] { return FlatButton::AheadFace{centredSvgFace(face), {}}; });
        }
        // Asked of the caller's button too, whose face does not come from the table; one with
        // nothing to draw ahead gives nullopt.
        if (std::optional<Artwork::Ahead> ahead = button->ahead())
            faces.push_back(std::move(*ahead));
        QPainterPath look;
        // One pixel inside the button on each side: a 95 by 89 button gets a shape of 93 by 87,
        // with corners of radius 8.
        look.addRoundedRect(QRectF(button->rect()).adjusted(1, 1, -1, -1), 8, 8);
        button->setLookShape(look);
        if (row.toolTip) {
            // Read as UTF-8 because the tooltip holds Arabic script, and shown as it stands,
            // without translation.
            button->setToolTip(QString::fromUtf8(row.toolTip));
            button->setCursor(Qt::PointingHandCursor);
        }
        button->setAccessibleName(QCoreApplication::translate("BottomBar", row.accessibleName));
        button->setAccessibleDescription(QCoreApplication::translate("BottomBar", row.accessibleDescription));
        if (!row.entry)
            continue;
        const WebEntry entry = *row.entry;
        const bool withText = row.withText;
        // The area is held by reference and read at click time, so it must outlive the buttons.
        // The entry and the flag are copied, and the button as context ends the connection with
        // it.
        QObject::connect(button, &FlatButton::clicked, button, [button, entry, withText, &area] {
            if (!withText) {
                openAddress(buildAddress(entry));
                return;
            }
            // The address is built from the query sendText() hands back, so the entry is all the
            // builder needs to remember.
            sendText(button->window(), area, QueryKind::WholeText,
                     [entry](const QString &query) { return buildAddress(entry, query); });
        });
    }
    // Started once all buttons are set up, at the bar's pixel ratio as it is now.
    Artwork::drawAhead(std::move(faces), bar->devicePixelRatioF());
}
