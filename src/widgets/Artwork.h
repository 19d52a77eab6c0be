#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFont;
class QPainter;
class QWidget;

// A drawing kept for repainting: a pixmap and the part of it that is the
// drawing, in the pixmap's own pixels.
struct ArtPiece {
    QPixmap sheet;
    QRect source;
    QSize size; // device-independent

    bool isNull() const { return sheet.isNull(); }
    // True when it was made for `size` at `dpr`.
    bool fits(QSize size, qreal dpr) const;
    // Draws it over the rectangle (0, 0, size).
    void paint(QPainter &painter, QSize size) const;
    // Its pixels, premultiplied ARGB.
    QImage image() const;
};

// Pictures and key faces are drawn at run time, with the fonts of the machine
// the program runs on, once, and then only copied to the screen.
//
// Drawing what the window opens with is most of what opening it costs, so the
// program also keeps those drawings in the user's cache folder, one file per
// device-pixel ratio, for the next start. The file is keyed by the program
// (version and executable), the ratio, fontconfig's setup (its configuration
// files and font folders, with their times) and the font files that the
// drawings' fonts resolved to (path, size, modification time); a file that
// is missing, stale, truncated or corrupt is ignored and written anew.
namespace Artwork {

using Painter = std::function<void(QPainter &painter, const QRect &rect)>;

// The name a widget's drawing is kept under: its window's objectName and
// its own, "frmMain.Image1".
QString nameOf(const QWidget *widget);

// The drawing of `name` at `size` and `dpr`: the one kept from an earlier
// start when it is still good, else `draw()`, which is then kept.
ArtPiece obtain(const QString &name, QSize size, qreal dpr, const std::function<ArtPiece()> &draw);

// The kept drawing of `name` at `dpr` from an earlier start, at whatever size
// it was made (for drawings sized by their text), or null. Only the first
// request of a run is served.
ArtPiece kept(const QString &name, qreal dpr);
// Keeps a drawing made now for the next start.
void keep(const QString &name, const ArtPiece &piece);

// A text's width as measured at `dpr` by an earlier start, kept with the
// drawings so that a row of labels is laid out without loading its font; the
// measuring font must have been noted (noteFont). Served as often as asked.
std::optional<int> keptWidth(const QString &key, qreal dpr);
void keepWidth(const QString &key, int width, qreal dpr);

// A drawing the window will ask for at its first paint (obtain), started now
// on a worker thread so that a start with nothing kept makes it while the
// window is still being built. `paint` runs on that thread: it may use only
// what it holds and what is safe there (fonts, QPainter on an image), never a
// widget or a pixmap. Nothing is started for a drawing the kept file has,
// nor once the first drawing has been asked for (the first paint).
struct Ahead {
    QString name;
    QSize size;
    Painter paint;
    QColor background = Qt::transparent;
    // Asked on the window's thread when the drawing is taken: false when
    // what it was drawn from has changed since (a widget's font, say), and
    // it is drawn anew. None: it depends on nothing that changes.
    std::function<bool()> current = {};
};
void drawAhead(std::vector<Ahead> pieces, qreal dpr);
// Waits for the drawings under way: before what they paint with goes away.
void settle();

// A drawing about to be made depends on the files this font resolves to.
void noteFont(const QFont &font);
// The same for every font an SVG file asks for.
void noteSvgFonts(const QString &svgFile);

// Draws `paint` (antialiased) into a pixmap of `size` at `dpr` filled with
// `background` first. drawImage is the same on any thread, as an image.
QImage drawImage(QSize size, qreal dpr, const Painter &paint, const QColor &background = Qt::transparent);
ArtPiece draw(QSize size, qreal dpr, const Painter &paint, const QColor &background = Qt::transparent);

// The largest difference in any channel of any pixel of two images of the
// same format; -1 when their sizes differ.
int largestDifference(const QImage &a, const QImage &b);

// Where the drawings are kept between starts; empty (the default) keeps
// none. The program sets the user's cache folder.
void setCacheFolder(const QString &folder);
QString cacheFile(qreal dpr);
// Writes the drawings of this start (kept ones still in use, and those drawn
// now) for the next. Done by itself soon after the first drawing is made.
bool save(qreal dpr);
// Forgets what was read and drawn, as a new start would (for tests).
void reset();

} // namespace Artwork
