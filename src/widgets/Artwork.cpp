#include "Artwork.h"

#include "ArtworkFile.h"
#include "RegularFile.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <pthread.h>
#include <unistd.h>

#ifdef ZARNAB_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#endif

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

using ArtworkFile::Checksum;
using ArtworkFile::kFormat;
using ArtworkFile::kMagic;
using PendingPiece = ArtworkFile::Piece;

// The drawings of one device-pixel ratio: those read from the cache file and
// not asked for yet, and those used or made in this run.
struct Ratio {
    bool read = false;
    // The file whose header was read, its pixels not yet.
    std::shared_ptr<QFile> file;
    std::vector<PendingPiece> pending;
    QHash<QString, ArtPiece> stored;
    QStringList storedFonts;
    QHash<QString, ArtPiece> inUse;
    // Text widths, kept with the drawings made from them.
    QHash<QString, int> storedWidths;
    QHash<QString, int> widthsInUse;
    bool drawnHere = false;
    bool saveScheduled = false;
    // Drawings under way on a worker thread (drawAhead), not asked for yet.
    struct Drawing {
        QSize size;
        std::function<bool()> current;
        std::shared_ptr<std::future<QImage>> image;
    };
    QHash<QString, Drawing> ahead;
};

struct State {
    QString folder;
    // "family<TAB>bold<TAB>italic" asked for by drawings made here, on any
    // thread.
    QMutex fontsLock;
    QSet<QString> fonts;
    QHash<int, Ratio> ratios;
    // A drawing has been asked for: the first paint has begun.
    bool painting = false;
    // The threads of drawAhead, a batch each.
    std::vector<std::future<void>> workers;
};

State &state()
{
    static State s;
    return s;
}

int ratioKey(qreal dpr)
{
    return qRound(dpr * 100);
}

// What a kept drawing is only good for: this very program on this machine.
QString programIdentity()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // Drawings with words (the typing strip) are in the user's language.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(QCoreApplication::applicationVersion(), exe.absoluteFilePath())
        .arg(exe.size())
        .arg(exe.lastModified().toMSecsSinceEpoch())
        .arg(QString::fromLatin1(qVersion()), QSysInfo::buildAbi(), QLocale().name());
}

#ifdef ZARNAB_HAVE_FONTCONFIG
// A plain stat: QFileInfo's dates go through the time zone, and a start
// stamps some seventy paths.
QString stamp(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return path + QStringLiteral(" -\n");
    return path + QStringLiteral(" %1 %2.%3\n").arg(qint64(st.st_size)).arg(qint64(st.st_mtim.tv_sec)).arg(qint64(st.st_mtim.tv_nsec));
}

void stampAll(FcStrList *list, QString &out)
{
    while (const FcChar8 *path = FcStrListNext(list))
        out += stamp(QString::fromUtf8(reinterpret_cast<const char *>(path)));
    FcStrListDone(list);
}
#endif

// What decides which font file a request resolves to, as fontconfig itself
// sees it: its version, its configuration files and their folders, and its
// font folders, with their times. A font installed or removed, or a setting
// changed, changes one of them. Cheap (a stat each), unlike resolving every
// request again at each start.
QString fontSetup()
{
    QString out;
#ifdef ZARNAB_HAVE_FONTCONFIG
    out += QString::number(FcGetVersion()) + u'\n';
    FcConfig *config = FcConfigGetCurrent();
    stampAll(FcConfigGetConfigFiles(config), out);
    stampAll(FcConfigGetConfigDirs(config), out);
    stampAll(FcConfigGetFontDirs(config), out);
    // The user's own settings, which are read only when they exist.
    const QString home = QDir::homePath();
    QString xdgConfig = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (xdgConfig.isEmpty())
        xdgConfig = home + QStringLiteral("/.config");
    for (const QString &path : {xdgConfig + QStringLiteral("/fontconfig"), xdgConfig + QStringLiteral("/fontconfig/fonts.conf"),
                                xdgConfig + QStringLiteral("/fontconfig/conf.d"), home + QStringLiteral("/.fonts.conf"),
                                home + QStringLiteral("/.fonts.conf.d")})
        out += stamp(path);
#endif
    return out;
}

// The font files the requests resolve to now: resolving is slow, so it is
// done when the file is written, and a start only looks at the files again.
QStringList resolvedFonts(QStringList requests)
{
    requests.sort();
    QStringList files;
#ifdef ZARNAB_HAVE_FONTCONFIG
    for (const QString &request : std::as_const(requests)) {
        const QStringList f = request.split(u'\t');
        if (f.size() != 3)
            return {};
        FcPattern *pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(f[0].toUtf8().constData()));
        FcPatternAddInteger(pattern, FC_WEIGHT, f[1] == u'1' ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, f[2] == u'1' ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern *match = FcFontMatch(nullptr, pattern, &result);
        FcChar8 *file = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            const QString path = QString::fromUtf8(reinterpret_cast<const char *>(file));
            if (!files.contains(path))
                files.append(path);
        }
        if (match)
            FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
#endif
    return files;
}

// The files' sizes and times: a font updated in place is another font.
QString stamps(const QStringList &files)
{
    QString out;
#ifdef ZARNAB_HAVE_FONTCONFIG
    for (const QString &path : files)
        out += stamp(path);
#endif
    return out;
}

bool cacheUsable()
{
#ifdef ZARNAB_HAVE_FONTCONFIG
    return !state().folder.isEmpty();
#else
    return false; // no way to tell which font files a drawing came from
#endif
}

// Reads the cache file of `dpr` (ArtworkFile) in two steps; anything short
// of a whole, current file counts as no file. The header (the key and the
// text widths) is read when the window is being made; the pixels when the
// first drawing is asked for, straight into the memory the drawings keep.
void readHeader(Ratio &ratio, qreal dpr)
{
    ratio.read = true;
    if (!cacheUsable())
        return;
    // Only a regular file, opened without waiting: a FIFO put in its place
    // must not hold up the window.
    auto file = std::make_shared<QFile>();
    if (!RegularFile::open(*file, Artwork::cacheFile(dpr), ArtworkFile::kMaxFileBytes))
        return;
    std::optional<ArtworkFile::Header> header = ArtworkFile::readHeader(*file);
    if (!header || ratioKey(header->dpr) != ratioKey(dpr) || header->program != programIdentity() || header->fontFiles.isEmpty()
        || header->setup != fontSetup() || header->fontStamps != stamps(header->fontFiles))
        return;
    ratio.file = std::move(file);
    ratio.pending = std::move(header->pieces);
    ratio.storedWidths = std::move(header->widths);
    ratio.storedFonts = header->fonts;
}

void readPixels(Ratio &ratio, qreal dpr)
{
    // Taken out whatever comes of it: the file is read once. Cut short or
    // changed since its header was read, it gives nothing, and all is drawn.
    const std::shared_ptr<QFile> file = std::move(ratio.file);
    const std::vector<PendingPiece> pending = std::move(ratio.pending);
    if (!file)
        return;
    if (std::optional<QHash<QString, ArtPiece>> pieces = ArtworkFile::readPixels(*file, pending, dpr))
        ratio.stored = std::move(*pieces);
}

Ratio &ratioFor(qreal dpr)
{
    Ratio &ratio = state().ratios[ratioKey(dpr)];
    if (!ratio.read)
        readHeader(ratio, dpr);
    return ratio;
}

} // namespace

namespace Artwork {

QString nameOf(const QWidget *widget)
{
    return widget->window()->objectName() + u'.' + widget->objectName();
}

ArtPiece kept(const QString &name, qreal dpr)
{
    // Serves the first request of a run only: a widget asking again has
    // changed (its size, font or palette) and draws anew.
    state().painting = true;
    Ratio &ratio = ratioFor(dpr);
    if (ratio.file)
        readPixels(ratio, dpr);
    ArtPiece piece = ratio.stored.take(name);
    if (!piece.isNull())
        ratio.inUse.insert(name, piece);
    return piece;
}

void keep(const QString &name, const ArtPiece &piece)
{
    if (piece.isNull() || !cacheUsable())
        return;
    const qreal dpr = piece.sheet.devicePixelRatio();
    Ratio &ratio = ratioFor(dpr);
    ratio.inUse.insert(name, piece);
    ratio.drawnHere = true;
    if (!ratio.saveScheduled && QCoreApplication::instance()) {
        // Once, after the window has shown what it opens with: drawings made
        // later (another size, another window) are not worth a start's time.
        ratio.saveScheduled = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [dpr] { save(dpr); });
    }
}


std::optional<int> keptWidth(const QString &key, qreal dpr)
{
    if (!cacheUsable())
        return std::nullopt;
    Ratio &ratio = ratioFor(dpr);
    const auto it = ratio.storedWidths.constFind(key);
    if (it == ratio.storedWidths.cend())
        return std::nullopt;
    ratio.widthsInUse.insert(key, *it);
    return *it;
}

void keepWidth(const QString &key, int width, qreal dpr)
{
    if (!cacheUsable())
        return;
    Ratio &ratio = ratioFor(dpr);
    ratio.widthsInUse.insert(key, width);
    ratio.storedWidths.insert(key, width);
    // Written with the drawing made from it: a save scheduled now, before
    // the first paint, would come before the drawings.
    ratio.drawnHere = true;
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define ZARNAB_GUARD_FORKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARNAB_GUARD_FORKS 1
#endif
#endif

// Shared by the drawing threads while they work, taken whole by a fork: a
// fork made meanwhile (D-Bus starting a session bus, a browser) waits until
// they are done, so that its child never starts with a lock one of them
// held. Only where the allocator has no fork handler of its own (ASan's);
// glibc's takes its locks across a fork, and the children only exec.
std::shared_mutex &forkGuard()
{
    static std::shared_mutex guard;
    return guard;
}

#ifdef ZARNAB_GUARD_FORKS
// The process that draws: a child (QProcess forks twice) has no drawing
// threads, and leaves the guard, which it cannot unlock, alone.
pid_t drawingProcess = 0;
#endif

void guardForks()
{
#ifdef ZARNAB_GUARD_FORKS
    static std::once_flag once;
    std::call_once(once, [] {
        drawingProcess = getpid();
        pthread_atfork(
            [] {
                if (getpid() == drawingProcess)
                    forkGuard().lock();
            },
            [] {
                if (getpid() == drawingProcess)
                    forkGuard().unlock();
            },
            nullptr);
    });
#endif
}

ArtPiece pieceOf(QImage image, QSize size)
{
    // Kept as it is: an image with an alpha channel stays one, as a pixmap
    // filled with a clear colour would be.
    const QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
    return ArtPiece{pixmap, pixmap.rect(), size};
}

// The drawing of `name` started ahead at this size, waited for if it is
// still being made (it would cost no less to start it again here).
ArtPiece takeAhead(const QString &name, QSize size, qreal dpr)
{
    Ratio &ratio = ratioFor(dpr);
    const auto it = ratio.ahead.constFind(name);
    if (it == ratio.ahead.cend())
        return {};
    const Ratio::Drawing drawing = *it;
    ratio.ahead.erase(it);
    if (drawing.size != size || (drawing.current && !drawing.current()))
        return {};
    QImage image;
    try {
        // Moved out, so that the pixmap takes its pixels without a copy.
        image = drawing.image->get();
    } catch (const std::future_error &) {
        return {}; // no thread could be started for it: drawn here
    }
    if (image.isNull())
        return {};
    return pieceOf(std::move(image), size);
}

} // namespace

ArtPiece obtain(const QString &name, QSize size, qreal dpr, const std::function<ArtPiece()> &draw)
{
    ArtPiece piece = kept(name, dpr);
    if (piece.fits(size, dpr))
        return piece;
    piece = takeAhead(name, size, dpr);
    if (piece.isNull())
        piece = draw();
    keep(name, piece);
    return piece;
}

void drawAhead(std::vector<Ahead> pieces, qreal dpr)
{
    // Only for what the program opens with: later (a dialog) the threads
    // would cost more than they save, and a fork then (D-Bus starting its
    // bus, a browser) is best made with no thread of ours running.
    if (state().painting)
        return;
    Ratio &ratio = ratioFor(dpr);
    std::vector<std::pair<std::promise<QImage>, Ahead>> batch;
    for (Ahead &piece : pieces) {
        // The kept file's drawing serves instead (its pixels are read at the
        // first paint).
        const auto stored = ratio.stored.constFind(piece.name);
        const bool kept = (stored != ratio.stored.cend() && stored->size == piece.size)
                          || std::any_of(ratio.pending.cbegin(), ratio.pending.cend(), [&piece](const PendingPiece &p) {
                                 return p.name == piece.name && p.size == piece.size;
                             });
        const auto drawing = ratio.ahead.constFind(piece.name);
        const bool underWay = drawing != ratio.ahead.cend() && drawing->size == piece.size;
        if (kept || underWay || piece.size.isEmpty())
            continue;
        std::promise<QImage> promise;
        ratio.ahead.insert(piece.name, Ratio::Drawing{piece.size, piece.current, std::make_shared<std::future<QImage>>(promise.get_future())});
        batch.emplace_back(std::move(promise), std::move(piece));
    }
    if (batch.empty())
        return;
    std::vector<std::future<void>> &workers = state().workers;
    std::erase_if(workers, [](const std::future<void> &w) { return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // A thread for each batch: each part of the window has its drawings
    // ready when its turn to paint comes, not after another part's.
    guardForks();
    try {
        workers.push_back(std::async(std::launch::async, [batch = std::move(batch), dpr]() mutable {
            const std::shared_lock noFork(forkGuard());
            const auto drawAll = [&batch, dpr] {
                for (auto &[promise, piece] : batch) {
                    promise.set_value(drawImage(piece.size, dpr, piece.paint, piece.background));
                    // What the painter holds (an SVG renderer, fonts) goes here too.
                    piece.paint = {};
                    piece.current = {};
                }
            };
            // Drawn on a thread that ends with the batch: the font engines and
            // glyphs it loads are kept per thread and freed only when it ends.
            try {
                std::thread(drawAll).join();
            } catch (const std::system_error &) {
                drawAll(); // here, then
            }
#ifdef __GLIBC__
            // glibc keeps what a thread freed in that thread's own pool.
            malloc_trim(0);
#endif
        }));
    } catch (const std::system_error &) {
        // No thread to be had: the batch's drawings are made at the first
        // paint, as they would be without this.
    }
}

void settle()
{
    for (std::future<void> &worker : state().workers)
        worker.wait();
    state().workers.clear();
}

void noteFont(const QFont &font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    const QString style = QStringLiteral("\t%1\t%2").arg(font.weight() >= QFont::DemiBold ? 1 : 0).arg(font.italic() ? 1 : 0);
    const QMutexLocker lock(&state().fontsLock);
    for (const QString &family : std::as_const(families))
        state().fonts.insert(family + style);
}

void noteSvgFonts(const QString &svgFile)
{
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    static const QRegularExpression familyAttribute(QStringLiteral("font-family=\"([^\"]+)\""));
    const QString text = QString::fromUtf8(file.readAll());
    const QMutexLocker lock(&state().fontsLock);
    for (auto it = familyAttribute.globalMatch(text); it.hasNext();) {
        for (QString family : it.next().captured(1).split(u',')) {
            family = family.trimmed().remove(u'\'');
            // Either weight may be asked for; both files count.
            state().fonts.insert(family + QStringLiteral("\t0\t0"));
            state().fonts.insert(family + QStringLiteral("\t1\t0"));
        }
    }
}

void setCacheFolder(const QString &folder)
{
    settle();
    state().folder = folder;
    state().ratios.clear();
}

QString cacheFile(qreal dpr)
{
    if (state().folder.isEmpty())
        return {};
    return QStringLiteral("%1/art@%2.cache").arg(state().folder).arg(ratioKey(dpr));
}

bool save(qreal dpr)
{
    if (!cacheUsable())
        return false;
    Ratio &ratio = ratioFor(dpr);
    if (!ratio.drawnHere)
        return true; // all came from the file, which stays as it is
    QStringList fonts = ratio.storedFonts;
    QSet<QString> noted;
    {
        const QMutexLocker lock(&state().fontsLock);
        noted = state().fonts;
    }
    for (const QString &f : std::as_const(noted)) {
        if (!fonts.contains(f))
            fonts.append(f);
    }
    const QStringList fontFiles = resolvedFonts(fonts);
    if (fontFiles.isEmpty())
        return false;

    QByteArray header;
    std::vector<QImage> images;
    {
        QDataStream out(&header, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << kFormat << programIdentity() << double(dpr) << fonts << fontSetup() << fontFiles
            << stamps(fontFiles) << ratio.widthsInUse << quint32(ratio.inUse.size());
        for (auto it = ratio.inUse.cbegin(); it != ratio.inUse.cend(); ++it) {
            images.push_back(it->image());
            out << it.key() << it->size << images.back().size();
        }
    }
    QByteArray data;
    const quint32 headerSize = quint32(header.size());
    data.append(reinterpret_cast<const char *>(&headerSize), sizeof headerSize);
    data.append(header);
    const auto appendSum = [&data](const Checksum &sum) {
        const quint64 value = sum.value();
        data.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    Checksum headerSum;
    headerSum.add(header.constData(), header.size());
    appendSum(headerSum);
    Checksum pixelsSum;
    for (const QImage &image : images) {
        const auto *bits = reinterpret_cast<const char *>(image.constBits());
        data.append(bits, image.sizeInBytes());
        pixelsSum.add(bits, image.sizeInBytes());
    }
    appendSum(pixelsSum);

    UserFile::Writer file;
    if (!file.open(cacheFile(dpr)) || !file.write(data) || !file.commit())
        return false;
    ratio.storedFonts = fonts;
    ratio.drawnHere = false;
    return true;
}

void reset()
{
    settle();
    const QMutexLocker lock(&state().fontsLock);
    state().fonts.clear();
    state().ratios.clear();
    state().painting = false;
}

QImage drawImage(QSize size, qreal dpr, const Painter &paint, const QColor &background)
{
    // The formats a pixmap takes on this screen: opaque, or premultiplied
    // when filled with a see-through colour.
    QImage image(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)),
                 background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(background);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A pixmap's painter takes the application's direction; the window's
        // pictures keep their design in a right-to-left language too.
        p.setLayoutDirection(Qt::LeftToRight);
        paint(p, QRect(QPoint(0, 0), size));
    }
    return image;
}

ArtPiece draw(QSize size, qreal dpr, const Painter &paint, const QColor &background)
{
    return pieceOf(drawImage(size, dpr, paint, background), size);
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

} // namespace Artwork
