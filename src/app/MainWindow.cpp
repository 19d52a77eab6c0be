#include "MainWindow.h"

#include "About.h"
#include "Artwork.h"
#include "BuildSettings.h"
#include "CloseRule.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "Menus.h"
#include "NoticeBar.h"
#include "KeyboardPanel.h"
#include "OpenAddress.h"
#include "QueryText.h"
#include "RememberTools.h"
#include "Settings.h"
#include "StripHost.h"
#include "WebAddress.h"
#include "WindowSize.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 846;
constexpr int kClientHeight = 581;
constexpr int kOuterWidth = 849; // 3 px wider than the client area, as designed
constexpr int kTopHeight = 202;
constexpr int kBottomHeight = 100;
constexpr int kColumnWidth = 106;
const QString kName = QStringLiteral("frmMain");

// The outer panel lays out its four regions inside its 1-pixel bevel: top,
// bottom, left, then the rest. Only the column and the keyboard region
// change height with the window.
class RegionPanel : public QFrame
{
public:
    using QFrame::QFrame;
    QWidget *top = nullptr;
    QWidget *bottom = nullptr;
    QWidget *left = nullptr;
    QWidget *rest = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QFrame::resizeEvent(event);
        const QRect inner = contentsRect();
        const int middleTop = inner.top() + kTopHeight;
        const int middleHeight = qMax(0, inner.height() - kTopHeight - kBottomHeight);
        top->setGeometry(inner.left(), inner.top(), inner.width(), kTopHeight);
        bottom->setGeometry(inner.left(), inner.bottom() + 1 - kBottomHeight, inner.width(), kBottomHeight);
        left->setGeometry(inner.left(), middleTop, kColumnWidth, middleHeight);
        rest->setGeometry(inner.left() + kColumnWidth, middleTop, inner.width() - kColumnWidth, middleHeight);
    }
};

QWidget *makeRegion(QWidget *parent, const char *name)
{
    auto *region = new QFrame(parent);
    region->setObjectName(QString::fromLatin1(name));
    return region;
}

} // namespace

TfrmMain::TfrmMain() : TfrmMain(nullptr, 100) {}

TfrmMain::TfrmMain(std::unique_ptr<Settings> settings, int currentSize, const RunChoices &run)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_settings(settings ? std::move(settings) : std::make_unique<Settings>())
    , m_dictionaries(std::make_unique<DictionaryService>())
{
    setObjectName(kName);
    // The window's design has every region and key in a fixed place: it does
    // not mirror in a right-to-left language (its menus and dialogs do).
    setLayoutDirection(Qt::LeftToRight);

    auto *outer = new RegionPanel(this);
    m_outer.reset(outer);
    outer->setObjectName(QStringLiteral("Panelkeyb"));
    outer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->setLineWidth(1);
    m_owner = std::make_unique<QObject>();
    m_owner->setObjectName(QStringLiteral("features"));

    outer->top = makeRegion(outer, "Panel1");
    outer->bottom = makeRegion(outer, "Panel3");
    outer->left = makeRegion(outer, "Panel4");

    outer->bottom->setAutoFillBackground(true);
    QPalette white = outer->bottom->palette();
    white.setColor(QPalette::Window, Qt::white);
    outer->bottom->setPalette(white);

    m_memo = new CompositionArea(outer->top);
    auto *fill = new QVBoxLayout(outer->top);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    // Made here, before the features: it comes before the field to the
    // keyboard and to screen readers, as it does on the screen.
    auto *notices = new NoticeBar(outer->top);
    fill->addWidget(notices);
    fill->addWidget(m_memo, 1);

    auto *keyboard = new KeyboardPanel(m_memo, outer);
    outer->rest = keyboard;
    // Made once, before any feature shows something on it; the menu button
    // comes first at its left.
    auto *strip = new StripHost(m_memo);
    auto *menus = new Menus(m_memo, strip, this);
    menus->setParent(m_owner.get());
    m_context = {this, m_owner.get(), {outer->bottom, outer->left}, m_memo, keyboard, strip, notices,
                 &m_memo->outlet(), &m_memo->keyPipeline(), menus, m_settings.get(), m_dictionaries.get(),
                 [this] { SpeedButton102Click(); }};
    m_features = buildFeatures(m_context, currentSize, run);

    // Set last: the field takes its own font, and setting the window's first
    // would have the field load this one too while it is being made.
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);

    resize(kClientWidth, kClientHeight);
    // Centred on the area spanning all monitors, with the title bar kept on
    // the screen it opens on.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QSize client(kClientWidth, kClientHeight);
    const QScreen *screen = QGuiApplication::screenAt(desktop.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(WindowSize::openingPosition(client, desktop, screen->availableGeometry()));
    m_memo->setFocus();
}

void TfrmMain::drawAhead(qreal dpr)
{
    Artwork::drawAhead(KeyboardPanel::artAhead(kName), dpr);
}

TfrmMain::~TfrmMain()
{
    // Gone without a close (a quit that closes no window): the text is kept
    // all the same, while the field is still whole.
    m_features.remember->keepText();
}

TAboutBox *TfrmMain::aboutBox()
{
    if (!m_aboutBox)
        m_aboutBox = new TAboutBox(this);
    return m_aboutBox;
}

QString TfrmMain::docline() const
{
    return ::docline(*m_memo);
}

void TfrmMain::FormShow()
{
    setWindowTitle(QStringLiteral("Vozirod gratuit offert par www.") + QLatin1StringView(BuildSettings::makerHost));
}

void TfrmMain::FormCloseQuery(bool &CanClose)
{
    if (opensPageOnClose(QDate::currentDate()))
        openAddress(buildAddress(WebEntry::PersianKeyboardPage));
    CanClose = true;
}

void TfrmMain::SpeedButton102Click()
{
    aboutBox()->exec();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    FormShow();
    QWidget::showEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    // The outer panel follows the client height; its width never changes.
    m_outer->setGeometry(0, 0, kOuterWidth, height());
    QWidget::resizeEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    event->setAccepted(canClose);
}
