/*
 * Builds the About window: a painted logo banner, credit labels at fixed pixel places, a read-only
 * thanks box and a column of buttons, several of which open pages of the web site through the
 * platform. LogoBanner paints the banner into a pixmap with the helpers in the anonymous
 * namespace: a tiled gradient, a block letter made of emoticon pictures, and the name lettering
 * sized to the room left beside it. The constructor must build the labels, then the thanks box,
 * then the buttons, because each later step looks up by object name a control that an earlier step
 * made.
 */
#include "aboutfrm.h"

#include "controls.h"
#include "emoticonpictures.h"
#include "glyphtable.h"
#include "platform.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace
{

// The window has a fixed size, and the logo, labels and buttons are all placed by pixel inside it.
constexpr QSize ClientSize(400, 352);
// The banner is exactly as wide as the window, so it spans the top edge with no border.
constexpr QSize LogoSize(400, 100);

// A caption as a window label shows it: "&&" stands for one ampersand.
QString shownCaption(const QString &caption)
{
    // These labels get no buddy, so QLabel would show "&&" as written; collapsing it makes "Design
    // Team && Code Team" read "Design Team & Code Team".
    return QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString thanksText()
{
    // Each credit is its own translated line, and the empty string between the groups becomes a
    // blank line once the list is joined with newlines.
    return QStringList{
        AboutFrm::tr("+ Beta Manager :"),
        AboutFrm::tr("The Parlourbay Quality Team"),
        QString(),
        AboutFrm::tr("+ Beta Testers :"),
        AboutFrm::tr("The Parlourbay Forum Members"),
        AboutFrm::tr("The Forum Moderators"),
        AboutFrm::tr("The Web-site Team"),
        AboutFrm::tr("The Art Team (emoticon checks)"),
        AboutFrm::tr("The Messenger Chat Regulars"),
    }
        .join(u'\n');
}

// ---- The logo banner ----

void paintBackground(QPainter &painter, const QRect &area)
{
    // The colour stops blend along the diagonal from the top-left corner to the bottom-right
    // corner.
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, QColor(0x08, 0x14, 0x33));
    gradient.setColorAt(0.55, QColor(0x10, 0x2a, 0x66));
    gradient.setColorAt(1.0, QColor(0x1f, 0x45, 0x9c));
    painter.fillRect(area, gradient);

    // A faint mosaic of tiles, brighter towards the right, like cells of a Mosaigram.
    constexpr int Tile = 10;
    for (int y = 0; y < area.height(); y += Tile) {
        for (int x = 0; x < area.width(); x += Tile) {
            // The sum is never negative, so pattern is always 0..4; neighbouring tiles differ in
            // brightness without randomness and come out the same on every paint.
            const int pattern = (x * 7 + y * 13 + (x / Tile) * (y / Tile)) % 5;
            // Alpha is 4..12 from the pattern plus a 0..9 ramp across the width. On the 400-pixel
            // banner a tile at x = 390 adds 3900 / 400 = 9, so the brightest tiles reach 21 of
            // 255.
            const int alpha = 4 + pattern * 2 + x * 10 / area.width();
            // Each 10-pixel tile is filled as an 8 x 8 square inset by one pixel, which leaves
            // 2-pixel seams of gradient between tiles.
            painter.fillRect(x + 1, y + 1, Tile - 2, Tile - 2, QColor(255, 255, 255, alpha));
        }
    }
}

// The letter "M" from the program's own block font, drawn in heart emoticons.
void paintMosaicLetter(QPainter &painter, const QPoint &topLeft, int cell)
{
    constexpr char32_t Letter = U'M';
    constexpr int Heart = 15;
    // The picture is scaled once, to one pixel less than a cell, so neighbouring hearts keep a
    // one-pixel gap; KeepAspectRatio keeps the picture's proportions.
    const QPixmap heart = EmoticonPictures::picture(Heart).scaled(
        cell - 1, cell - 1, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (int row = 0; row < GlyphTable::Rows; ++row) {
        // Each character of a glyph row is one cell: '1' draws a heart and any other character
        // draws a faint square of the same size, so the letter's whole grid stays visible.
        const QString cells = GlyphTable::row(Letter, row);
        for (int column = 0; column < cells.size(); ++column) {
            const QPoint at = topLeft + QPoint(column * cell, row * cell);
            if (cells.at(column) == u'1')
                painter.drawPixmap(at, heart);
            else
                painter.fillRect(QRect(at, QSize(cell - 1, cell - 1)), QColor(255, 255, 255, 28));
        }
    }
}

QFont nameFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// White bold lettering with a soft shadow, its baseline at the given point.
void paintName(QPainter &painter, const QString &text, const QFont &font, const QPoint &baseline)
{
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 130));
    // The shadow is drawn first, 2 pixels down and to the right, so the white text drawn after it
    // covers all of the shadow except its offset edge.
    painter.drawText(baseline + QPoint(2, 2), text);
    painter.setPen(Qt::white);
    painter.drawText(baseline, text);
}

// "Mosaigram" as large as fits the width, "Generator" below it spaced out to the same width.
void paintProgramName(QPainter &painter, const QRect &area)
{
    const QString first = QStringLiteral("Mosaigram");
    const QString second = QStringLiteral("Generator");
    int pixelSize = 46;
    // Starting at 46 pixels, the size shrinks one pixel at a time until the name fits the width;
    // it stops at 10 even if the name still does not fit.
    while (pixelSize > 10 &&
           QFontMetrics(nameFont(pixelSize)).horizontalAdvance(first) > area.width())
        --pixelSize;
    const QFont large = nameFont(pixelSize);
    const int nameWidth = QFontMetrics(large).horizontalAdvance(first);

    // At the 46-pixel start the second word gets 46 * 4 / 5 = 36 pixels, with the integer division
    // rounding down.
    QFont small = nameFont(pixelSize * 4 / 5);
    const int plainWidth = QFontMetrics(small).horizontalAdvance(second);
    // The difference in width is shared among the gaps between letters. "Generator" has 9 letters
    // and 8 gaps, so if it measures 40 pixels short, each gap grows by 5; a second word wider than
    // the first gives negative spacing and is drawn tighter.
    small.setLetterSpacing(QFont::AbsoluteSpacing,
                           qreal(nameWidth - plainWidth) / qreal(second.size() - 1));

    const QFontMetrics largeMetrics(large);
    const QFontMetrics smallMetrics(small);
    const int gap = 3;
    // The block is measured from the top of the first word down to the second word's baseline;
    // descenders fall below it and play no part in the centring.
    const int height = largeMetrics.ascent() + gap + smallMetrics.ascent();
    const int top = area.top() + (area.height() - height) / 2;
    paintName(painter, first, large, QPoint(area.left(), top + largeMetrics.ascent()));
    // The second baseline sits at the bottom of the block: gap pixels below the first baseline,
    // plus the second word's ascent.
    paintName(painter, second, small, QPoint(area.left(), top + height));
}

} // namespace

QPixmap AboutFrm::LogoBanner()
{
    // The pixmap's pixels start undefined; paintBackground fills every one of them with opaque
    // colour before anything else is drawn.
    QPixmap banner(LogoSize);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBackground(painter, banner.rect());

    constexpr int Cell = 14;
    const int letterSize = GlyphTable::Rows * Cell;
    // The letter is centred vertically, and the same margin is used on its left, so letterSize is
    // Rows * 14 pixels and margin is half of what remains of the 100-pixel height.
    const int margin = (LogoSize.height() - letterSize) / 2;
    paintMosaicLetter(painter, QPoint(margin, margin), Cell);

    // The text begins one margin after the letter and stops one margin short of the right edge, so
    // the name never overlaps the letter.
    const int textLeft = margin * 2 + GlyphTable::width(U'M') * Cell;
    paintProgramName(painter,
                     QRect(textLeft, 0, LogoSize.width() - textLeft - margin, LogoSize.height()));
    return banner;
}

AboutFrm::AboutFrm(const QString &version, Platform &platform, QWidget &owner)
    : StandInWindow(owner), m_platform(platform)
{
    setObjectName(QStringLiteral("AboutFrm"));
    setWindowTitle(tr("About"));
    setFixedSize(ClientSize);
    // The order matters: buildThanksBox looks up ThanksLabel, and buildButtons looks up ThanksBox,
    // both by object name.
    buildLabels(version);
    buildThanksBox();
    buildButtons();
}

void AboutFrm::buildLabels(const QString &version)
{
    QLabel *logo =
        makeLabel(this, QStringLiteral("LogoPic"), QString(), QRect(0, 0, ClientSize.width(), 103));
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->setPixmap(LogoBanner());
    logo->setAccessibleName(tr("Mosaigram Generator"));

    const auto label = [this](const QString &name, const QString &caption, const QRect &place,
                              bool bold, Qt::Alignment alignment) {
        QLabel *created = makeLabel(this, name, shownCaption(caption), place);
        created->setAlignment(alignment | Qt::AlignTop);
        if (bold) {
            QFont font = created->font();
            font.setBold(true);
            created->setFont(font);
        }
        return created;
    };
    constexpr Qt::Alignment Centred = Qt::AlignHCenter;
    constexpr Qt::Alignment Left = Qt::AlignLeft;

    label(QStringLiteral("DescLabel"), tr("Mosaigram Generator Program Version %1").arg(version),
          QRect(0, 105, 401, 17), true, Centred);
    label(QStringLiteral("Label1"), tr("Created for the Parlourbay web-site."),
          QRect(8, 120, 385, 17), true, Centred);
    label(QStringLiteral("CreateLabel"), tr("Authors : Design Team && Code Team"),
          QRect(24, 144, 241, 17), false, Centred);
    label(QStringLiteral("ProgramLabel"), tr("Program designed and created by : Parlourbay"),
          QRect(24, 168, 241, 17), false, Centred);
    label(QStringLiteral("PresetsLabel"), tr("Presets designed by : The Art Team"),
          QRect(24, 192, 241, 17), false, Centred);
    label(QStringLiteral("PatternsLabel"), tr("Letter patterns designed by : The Font Team"),
          QRect(24, 216, 241, 25), false, Centred);
    label(QStringLiteral("ThanksLabel"), tr("Special thanks to these people for their help:"),
          QRect(8, 256, 273, 17), false, Left);
}

void AboutFrm::buildThanksBox()
{
    auto *thanks =
        placeControl(new QPlainTextEdit(this), QStringLiteral("ThanksBox"), QRect(8, 272, 273, 73));
    thanks->setReadOnly(true);
    thanks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    thanks->setPlainText(thanksText());
    nameWithLabel(findChild<QLabel *>(QStringLiteral("ThanksLabel")), thanks);
    QPalette palette = thanks->palette();
    // The box takes the button colour as its background, so the read-only text reads as part of
    // the window rather than as a field to type in.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    thanks->setPalette(palette);
}

QPushButton *AboutFrm::makeLinkButton(const QString &name, const QString &caption, int top,
                                      const QString &page, const QString &fallbackTitle)
{
    QPushButton *button = makeButton(this, name, caption, QRect(288, top, 105, 25));
    connect(button, &QPushButton::clicked, this,
            [this, page, fallbackTitle] { OpenPage(page, fallbackTitle); });
    return button;
}

void AboutFrm::buildButtons()
{
    // Enter presses the focused button; there is no default.
    m_okBtn = makeButton(this, QStringLiteral("OKBtn"), tr("OK"), QRect(288, 320, 105, 25));
    connect(m_okBtn, &QPushButton::clicked, this, &QWidget::close);

    // Nothing checks for updates: the button stays greyed.
    QPushButton *update = makeButton(this, QStringLiteral("UpdateBtn"), tr("Check for Update..."),
                                     QRect(288, 160, 105, 25));
    update->setEnabled(false);

    QPushButton *online =
        makeLinkButton(QStringLiteral("OnlineBtn"), tr("Online Version..."), 192,
                       QStringLiteral("mosaigram.html"), tr("Mosaigram Online Generator"));
    // The FAQ page is not published yet, so its button stays greyed.
    QPushButton *faq = makeLinkButton(QStringLiteral("FAQBtn"), tr("FAQs..."), 224,
                                      QStringLiteral("mosaigram/faq.html"), tr("FAQ"));
    faq->setEnabled(false);
    QPushButton *forum = makeLinkButton(QStringLiteral("ForumBtn"), tr("Forums"), 256,
                                        QStringLiteral("forums/"), tr("Parlourbay Forums"));
    QPushButton *web = makeLinkButton(QStringLiteral("WebBtn"), tr("Visit Web-site..."), 288,
                                      QString(), tr("Parlourbay Web-site"));

    auto *thanks = findChild<QPlainTextEdit *>(QStringLiteral("ThanksBox"));
    // Tab moves from OK through the column of buttons from top to bottom and ends on the thanks
    // box; Qt passes over the disabled buttons in the chain while they cannot take focus.
    setTabOrder(m_okBtn, update);
    setTabOrder(update, online);
    setTabOrder(online, faq);
    setTabOrder(faq, forum);
    setTabOrder(forum, web);
    setTabOrder(web, thanks);
}

void AboutFrm::Open()
{
    showInPlaceOfOwner(m_okBtn);
}

void AboutFrm::OpenPage(const QString &page, const QString &fallbackTitle)
{
    // An empty page, which the web-site button passes, opens the site's root address.
    const QString address = SiteAddress + page;
    // The answer comes later; once the window has closed the user has moved on.
    m_platform.openUrl(address, this, [this, address, fallbackTitle](bool opened) {
        // A message appears only when the open failed while the window is still shown, and it
        // quotes the full address so that the user can enter it by hand.
        if (opened || !isVisible())
            return;
        m_platform.showMessage(tr("Internet Explorer was not found in its default location on your "
                                  "computer system.\r\nThe web-site url is:\r\n\r\n%1")
                                   .arg(address),
                               fallbackTitle, Platform::MessageIcon::Information);
    });
}
