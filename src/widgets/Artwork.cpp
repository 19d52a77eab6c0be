#include "Artwork.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSysInfo>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cstdlib>


bool ArtPiece::fits(QSize size, qreal dpr) const
{
    return !sheet.isNull() && this->size == size && qFuzzyCompare(sheet.devicePixelRatio(), dpr);
}

void ArtPiece::paint(QPainter &painter, QSize size) const
{
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(size)), sheet, QRectF(source));
}

QImage ArtPiece::image() const
{
    return sheet.copy(source).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

bool g_shippedEnabled = true;

// The index: its first line "sheet WIDTH HEIGHT BYTE-ORDER", then a piece a
// line. Several names may share a place (a key face that is the same as the
// picture under it).
struct ShippedIndex {
    QSize sheetSize;
    QHash<QString, QRect> places;
};

const ShippedIndex &shippedIndex()
{
    static const ShippedIndex index = [] {
        ShippedIndex index;
        QFile file(Artwork::indexPath());
        if (!file.open(QIODevice::ReadOnly))
            return index;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() == 4 && f[0] == "sheet") {
                // Pixels are stored in the byte order of the machine that drew them.
                if (f[3] == Artwork::byteOrder())
                    index.sheetSize = QSize(f[1].toInt(), f[2].toInt());
            } else if (f.size() == 5) {
                index.places.insert(QString::fromUtf8(f[0]), QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()));
            }
        }
        if (index.sheetSize.isEmpty())
            index.places.clear();
        return index;
    }();
    return index;
}

// Raw premultiplied pixels, compressed in the resources: unpacking them is
// far cheaper than decoding an image file. Loaded on first use and kept:
// every shipped piece points into it.
QPixmap shippedSheet(int ratio)
{
    static QHash<int, QPixmap> sheets;
    auto it = sheets.find(ratio);
    if (it == sheets.end()) {
        QPixmap sheet;
        const QSize size = shippedIndex().sheetSize * ratio;
        QFile file(Artwork::sheetPath(ratio));
        if (!size.isEmpty() && file.open(QIODevice::ReadOnly)) {
            // The image adopts the unpacked bytes (the pixmap may keep sharing them).
            auto *bits = new QByteArray(file.readAll());
            if (bits->size() == qsizetype(size.width()) * size.height() * 4) {
                QImage image(reinterpret_cast<uchar *>(bits->data()), size.width(), size.height(), size.width() * 4,
                             QImage::Format_ARGB32_Premultiplied,
                             [](void *info) { delete static_cast<QByteArray *>(info); }, bits);
                sheet = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
                sheet.setDevicePixelRatio(ratio);
            } else {
                delete bits;
            }
        }
        it = sheets.insert(ratio, sheet);
    }
    return *it;
}

} // namespace

namespace Artwork {

QString nameOf(const QWidget *widget)
{
    return widget->window()->objectName() + u'.' + widget->objectName();
}

ArtPiece shipped(const QString &name, QSize size, qreal dpr)
{
    ArtPiece piece = shipped(name, dpr);
    return piece.size == size ? piece : ArtPiece{};
}

ArtPiece shipped(const QString &name, qreal dpr)
{
    const int ratio = qRound(dpr);
    if (!g_shippedEnabled || !qFuzzyCompare(dpr, qreal(ratio)) || (ratio != 1 && ratio != 2))
        return {};
    const auto place = shippedIndex().places.constFind(name);
    if (place == shippedIndex().places.constEnd())
        return {};
    ArtPiece piece{shippedSheet(ratio), QRect(place->topLeft() * ratio, place->size() * ratio), place->size()};
    if (piece.isNull() || !piece.sheet.rect().contains(piece.source))
        return {};
    return piece;
}

ArtPiece draw(QSize size, qreal dpr, const Painter &paint, const QColor &background)
{
    QPixmap pixmap(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(background);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, QRect(QPoint(0, 0), size));
    }
    return ArtPiece{pixmap, pixmap.rect(), size};
}

int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *u = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *v = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            most = std::max({most, std::abs(qRed(u[x]) - qRed(v[x])), std::abs(qGreen(u[x]) - qGreen(v[x])),
                             std::abs(qBlue(u[x]) - qBlue(v[x])), std::abs(qAlpha(u[x]) - qAlpha(v[x]))});
        }
    }
    return most;
}

void setShippedEnabled(bool enabled)
{
    g_shippedEnabled = enabled;
}

QString sheetPath(int ratio)
{
    return QStringLiteral(":/art/art@%1x.argb").arg(ratio);
}

QByteArray byteOrder()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QByteArrayLiteral("little") : QByteArrayLiteral("big");
}

QString indexPath()
{
    return QStringLiteral(":/art/art.index");
}

} // namespace Artwork
