#include "About.h"

#include "BuildSettings.h"
#include "OpenAddress.h"
#include "SvgPicture.h"
#include "WebAddress.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {

constexpr QSize kClientSize(390, 253);
const QColor kMaroon(128, 0, 0);
constexpr int kPictureLeft = 272; // Image1, which the labels must not run into

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class DoubleBevelPanel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QPalette &pal = palette();
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        bevel(p, outer, pal.color(QPalette::Dark), pal.color(QPalette::Light));
        bevel(p, inner, pal.color(QPalette::Light), pal.color(QPalette::Dark));
    }

private:
    static void bevel(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
    {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

QFont dialogFont(int pixelSize)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(pixelSize);
    return f;
}

QLabel *addLabel(QWidget *parent, const char *name, const QRect &rect, const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QLatin1StringView(name));
    label->setGeometry(rect);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

// Labels size themselves to their text, as the designed ones did in their
// font: the designed size is the least they take, and they grow, wrapping if
// they may, up to the picture beside them. Left and top never move.
void fitLabel(QLabel *label)
{
    const QRect designed = label->geometry();
    const int room = kPictureLeft - 4 - designed.left();
    const int natural = label->fontMetrics().horizontalAdvance(label->text());
    const int width = qBound(designed.width(), natural, qMax(designed.width(), room));
    const int height = label->wordWrap() ? label->heightForWidth(width) : label->fontMetrics().height();
    label->setGeometry(designed.left(), designed.top(), width, qMax(designed.height(), height));
}

SvgPicture *addPicture(QWidget *parent, const char *name, const QRect &rect, const char *resource,
                       SvgPicture::Fit fit)
{
    auto *picture = new SvgPicture(QLatin1StringView(resource), fit, parent);
    picture->setObjectName(QLatin1StringView(name));
    picture->setGeometry(rect);
    picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    // Its texts and places are fixed by design, in every language.
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(QStringLiteral("About"));
    setFont(dialogFont(11));
    setFixedSize(kClientSize);

    auto *panel = new DoubleBevelPanel(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 374, 190);

    m_toFit.append(addLabel(panel, "ProductName", QRect(11, 89, 188, 13), QStringLiteral("Product Name : Zarnab"), Qt::black));
    m_toFit.append(addLabel(panel, "Version", QRect(11, 113, 59, 13),
                            QStringLiteral("Version : ") + QLatin1StringView(BuildSettings::shortVersion), Qt::black));
    // The notice stays empty; its place is kept.
    addLabel(panel, nullptr, QRect(11, 132, 239, 13), QString(), kMaroon);

    m_comments = addLabel(panel, "Comments", QRect(11, 156, 220, 20),
                          QStringLiteral("Website : ") + buildAddress(WebEntry::MakerSite), kMaroon);
    m_comments->setFont(dialogFont(16));
    m_comments->setWordWrap(true);
    m_comments->setCursor(Qt::PointingHandCursor);
    m_toFit.append(m_comments);
    m_comments->installEventFilter(this);

    addPicture(panel, "Image1", QRect(272, 97, 81, 80), ":/about/about-keyboard.svg", SvgPicture::Fit::Proportional);
    addPicture(panel, "Image2", QRect(11, -3, 350, 86), ":/about/maker-logo.svg", SvgPicture::Fit::Stretch);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(159, 204, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::CommentsClick()
{
    openAddress(buildAddress(WebEntry::MakerSite));
}

void TAboutBox::OKButtonClick()
{
    done(QDialog::Accepted);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Measuring the texts loads the dialog's fonts: not worth doing at
    // start-up for a box that may never open.
    for (QLabel *label : std::exchange(m_toFit, {}))
        fitLabel(label);

    // Centred on the screen every time, wherever the main window is.
    const QScreen *s = parentWidget() ? parentWidget()->screen() : screen();
    const QSize frame = frameGeometry().size();
    move(s->geometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    QDialog::showEvent(event);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a left press and release over the label.
    if (watched == m_comments && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_comments->rect().contains(mouse->position().toPoint()))
            CommentsClick();
    }
    return QDialog::eventFilter(watched, event);
}
