#include "BottomBar.h"

#include "FlatButton.h"
#include "OpenAddress.h"
#include "QueryText.h"
#include "SvgPicture.h"
#include "WebArt.h"

#include <QPainterPath>

const std::array<BottomBarButton, 4> kBottomBarButtons = {{
    {"SpeedButton92", QRect(555, 6, 95, 89), ":/web/social-search.svg", WebEntry::SocialSearch, true, nullptr},
    {"SpeedButton93", QRect(740, 6, 91, 87), ":/web/web-search.svg", WebEntry::WebSearch, true, nullptr},
    {"SpeedButton94", QRect(649, 5, 91, 87), ":/web/video-search.svg", WebEntry::VideoSearch, true, nullptr},
    {"SpeedButton103", QRect(106, 4, 426, 91), ":/web/keyboard-banner.svg", WebEntry::PersianKeyboardPage, false,
     "تعريب الحروف اللاتينية "},
}};

void buildBottomBar(QWidget *bar, const CompositionArea &area, QWidget *aboutButton)
{
    loadWebArt();
    for (std::size_t i = 0; i < kBottomBarButtons.size(); ++i) {
        if (i == kAboutButtonStackPlace && aboutButton)
            aboutButton->raise();
        const BottomBarButton &row = kBottomBarButtons[i];
        auto *button = new FlatButton(bar);
        button->setObjectName(QLatin1StringView(row.name));
        button->setGeometry(row.rect);
        button->setFacePainter(centredSvgFace(QLatin1StringView(row.face)));
        QPainterPath look;
        look.addRoundedRect(QRectF(button->rect()).adjusted(1, 1, -1, -1), 8, 8);
        button->setLookShape(look);
        if (row.toolTip) {
            button->setToolTip(QString::fromUtf8(row.toolTip));
            button->setCursor(Qt::PointingHandCursor);
        }
        const WebEntry entry = row.entry;
        const bool withText = row.withText;
        QObject::connect(button, &FlatButton::clicked, button, [entry, withText, &area] {
            openAddress(buildAddress(entry, withText ? wholeTextQuery(area) : QString()));
        });
    }
}
