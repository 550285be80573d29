/*
 * Shows text in a QPlainTextEdit as cached pixmaps. setPictureText splits the text into grapheme
 * clusters and inserts one object replacement character per cluster, with the cluster stored in a
 * format property. A handler registered on the document's layout sizes and paints each such object
 * from the shared ClusterPictures cache, keyed by font, pixel ratio and cluster. pictureTextOf
 * reverses this, rebuilding the text from the stored clusters.
 */
#include "picturetext.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QWindow>

#include <cmath>
#include <utility>

namespace
{

// The object type of a picture character in a document, and the format property that holds
// the character it stands for.
constexpr int PictureObject = QTextFormat::UserObject + 19;
// Holds the cluster string itself, so both drawing and copying can recover it from the character's
// format alone.
constexpr int ClusterProperty = QTextFormat::UserProperty + 19;

QString cacheKey(const QString &cluster, const QFont &font, qreal pixelRatio)
{
    // The U+001F separators keep the three parts apart, so a font key, a ratio such as "1.5" and a
    // cluster cannot run together into another key.
    return font.key() + QChar(u'\x1f') + QString::number(pixelRatio) + QChar(u'\x1f') + cluster;
}

// Draws the picture characters of a document from the cache.
class PictureObjectHandler final : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Parented to the box, so the handler lives as long as it. It reads the box's font and window
    // ratio at every call, so a font change draws new pictures.
    explicit PictureObjectHandler(QPlainTextEdit &box) : QObject(&box), m_box(box) {}

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        // The layout reserves exactly the picture's size: the cluster's advance by the font's line
        // height.
        return picture(format).size;
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                    const QTextFormat &format) override
    {
        const ClusterPictures::Picture &shown = picture(format);
        // The pixmap carries its device pixel ratio, so it paints at its device-independent size
        // from the object's top-left.
        painter->drawPixmap(rect.topLeft(), shown.pixmap);
    }

private:
    const ClusterPictures::Picture &picture(const QTextFormat &format) const
    {
        const QWidget *window = m_box.window();
        const qreal ratio = window != nullptr ? window->devicePixelRatioF() : 1.0;
        return ClusterPictures::shared().picture(format.stringProperty(ClusterProperty),
                                                 m_box.font(), ratio);
    }

    QPlainTextEdit &m_box;
};

void installHandler(QPlainTextEdit &box)
{
    QAbstractTextDocumentLayout *layout = box.document()->documentLayout();
    // Registers only once per layout, so repeated setPictureText calls on one box do not stack
    // handlers.
    if (layout->handlerForObject(PictureObject) == nullptr)
        layout->registerHandler(PictureObject, new PictureObjectHandler(box));
}

} // namespace

ClusterPictures &ClusterPictures::shared()
{
    // A function-local static is built on the first call.
    static ClusterPictures cache;
    return cache;
}

const ClusterPictures::Picture &ClusterPictures::picture(const QString &cluster, const QFont &font,
                                                         qreal pixelRatio)
{
    const QString key = cacheKey(cluster, font, pixelRatio);
    if (const auto found = m_pictures.find(key); found != m_pictures.end())
        return found->second;
    // A full cache is dropped whole rather than evicted piecemeal: the 1025th new picture starts
    // it again from empty.
    if (m_pictures.size() >= MostPictures)
        m_pictures.clear();

    const QFontMetricsF metrics(font);
    Picture drawn;
    drawn.size = QSizeF(metrics.horizontalAdvance(cluster), pictureLineHeight(font));
    drawn.ascent = metrics.ascent();
    // The pixel size rounds up and is at least 1. For example, a 13.4-wide cluster at ratio 1.5
    // gives 20.1, so 21 pixels.
    const QSize pixels(std::max(1, int(std::ceil(drawn.size.width() * pixelRatio))),
                       std::max(1, int(std::ceil(drawn.size.height() * pixelRatio))));
    drawn.pixmap = QPixmap(pixels);
    drawn.pixmap.setDevicePixelRatio(pixelRatio);
    drawn.pixmap.fill(Qt::transparent);
    QPainter painter(&drawn.pixmap);
    painter.setFont(font);
    // Drawing with the baseline at the ascent places the glyph as ordinary text would sit in a
    // line of the same height.
    painter.drawText(QPointF(0, drawn.ascent), cluster);
    painter.end();
    ++m_drawn;
    return m_pictures.emplace(key, std::move(drawn)).first->second;
}

int pictureLineHeight(const QFont &font)
{
    // Rounds the font height up, so 17.2 becomes 18, and every picture line has a whole-pixel
    // height.
    return static_cast<int>(std::ceil(QFontMetricsF(font).height()));
}

void setPictureText(QPlainTextEdit &box, const QString &text)
{
    installHandler(box);
    QTextDocument *document = box.document();
    document->clear();
    QTextCursor cursor(document);
    // One edit block makes the whole insertion a single undo step and a single layout update.
    cursor.beginEditBlock();
    QTextCharFormat format;
    format.setObjectType(PictureObject);
    const QString objectCharacter(QChar::ObjectReplacementCharacter);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // toNextBoundary returns -1 once no boundary is left, which ends the loop.
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        start = end;
        // Line breaks become new blocks, not pictures. "\r\n" is a single grapheme cluster, so it
        // arrives as one piece.
        if (cluster == u"\n" || cluster == u"\r\n") {
            cursor.insertBlock();
            continue;
        }
        format.setProperty(ClusterProperty, cluster);
        cursor.insertText(objectCharacter, format);
    }
    cursor.endEditBlock();
}

QString pictureTextOf(const QTextCursor &selection)
{
    const QTextDocument *document = selection.document();
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    QString text;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // Each block that begins after the selection's start opens with U+2029, as
        // QTextCursor::selectedText marks paragraphs.
        if (block.position() > from)
            text += QChar::ParagraphSeparator;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // These clip the fragment to the selection, and an empty clip is skipped.
            const int first = std::max(from, fragment.position());
            const int last = std::min(to, fragment.position() + fragment.length());
            if (first >= last)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() == PictureObject)
                text += format.stringProperty(ClusterProperty).repeated(last - first);
            else
                text += fragment.text().mid(first - fragment.position(), last - first);
        }
    }
    return text;
}

#include "picturetext.moc"
