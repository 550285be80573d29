/*
 * Lets the user choose a scale and a transparent background for the grid's picture, shows the
 * picture's pixel size, and draws the picture only when Save Picture... or Copy Picture is
 * pressed. The choices reach the window through scaleChosen and transparencyChosen, except when
 * restoreChoices puts in stored values under signal blockers. setPicks and setPictureName only
 * keep values that are read at the next press. The grid is held by reference, so the size and the
 * buttons follow it only on refresh or on a change to this frame's own controls. A save remembers
 * the folder of its file for the next proposed path.
 */
#include "sharepictureexport.h"

#include "colour.h"
#include "controls.h"
#include "mosaigramrenderer.h"
#include "platform.h"
#include "pngfile.h"
#include "previewcolour.h"
#include "storedoptions.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>

// The spin box's range comes from the stored-option limits, so the build fails if it could offer a
// scale the renderer does not draw.
static_assert(StoredOptions::MinPictureScale == RenderOptions::MinScale &&
                  StoredOptions::MaxPictureScale == RenderOptions::MaxScale,
              "every scale the window offers is one the renderer draws");

namespace
{

} // namespace

SharePictureExport::SharePictureExport(const MessageGrid &grid, Platform &platform, QWidget *window)
    : QGroupBox(tr("Picture"), window), m_grid(grid), m_platform(platform)
{
    setObjectName(QStringLiteral("PictureFrame"));
    auto *layout = new QGridLayout(this);
    // Row 3 and column 2 take the spare space, so the scale, the check box and the size line stay
    // packed at the top left.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);

    auto *scaleLabel = named(new QLabel(tr("&Scale:"), this), QStringLiteral("ScaleLabel"));
    m_scaleSpin = named(new QSpinBox(this), QStringLiteral("ScaleSpin"));
    m_scaleSpin->setRange(StoredOptions::MinPictureScale, StoredOptions::MaxPictureScale);
    m_scaleSpin->setSuffix(QStringLiteral("\u00d7")); // "2×": every pixel twice as large
    scaleLabel->setBuddy(m_scaleSpin);
    layout->addWidget(scaleLabel, 0, 0);
    layout->addWidget(m_scaleSpin, 0, 1);

    m_transparentCheck = named(new QCheckBox(tr("&Transparent background"), this),
                               QStringLiteral("TransparentCheck"));
    layout->addWidget(m_transparentCheck, 1, 0, 1, 3);
    m_pictureSizeLabel = named(new QLabel(this), QStringLiteral("PictureSizeLabel"));
    layout->addWidget(m_pictureSizeLabel, 2, 0, 1, 3);

    // The buttons' parent is the window, not this frame, so the window can put them in its own
    // button row.
    m_savePictureBtn =
        makeButton(window, QStringLiteral("SavePictureBtn"), tr("Save &Picture..."), {});
    m_copyPictureBtn =
        makeButton(window, QStringLiteral("CopyPictureBtn"), tr("C&opy Picture"), {});
    for (QPushButton *button : {m_savePictureBtn, m_copyPictureBtn})
        button->setMinimumWidth(110);

    // Each change updates the size label at once, which also drops any "(copied)", then hands the
    // choice up for storing.
    connect(m_scaleSpin, &QSpinBox::valueChanged, this, [this](int scale) {
        showPictureSize();
        emit scaleChosen(scale);
    });
    connect(m_transparentCheck, &QCheckBox::toggled, this, [this](bool transparent) {
        showPictureSize();
        emit transparencyChosen(transparent);
    });
    connect(m_savePictureBtn, &QPushButton::clicked, this, &SharePictureExport::savePicture);
    connect(m_copyPictureBtn, &QPushButton::clicked, this, &SharePictureExport::copyPicture);
}

void SharePictureExport::restoreChoices(int scale, bool transparent)
{
    // The blockers stop stored values from being signalled back and stored again; the size label
    // waits for the next refresh.
    const QSignalBlocker scaleBlocker(m_scaleSpin);
    const QSignalBlocker transparentBlocker(m_transparentCheck);
    m_scaleSpin->setValue(scale);
    m_transparentCheck->setChecked(transparent);
}

void SharePictureExport::setPicks(int background, int foreground)
{
    m_background = background;
    m_foreground = foreground;
}

void SharePictureExport::setPictureName(const QString &name)
{
    m_pictureName = name;
}

void SharePictureExport::refresh()
{
    showPictureSize();
}

// A grid with no cell at all (cleared, or a text of nothing drawable) is nothing to draw.
bool SharePictureExport::hasPicture() const
{
    // Only '0' and '1' mark cells, so a grid with neither disables both buttons.
    return m_grid.GridText.contains(u'0') || m_grid.GridText.contains(u'1');
}

void SharePictureExport::showPictureSize(bool copied)
{
    const bool picture = hasPicture();
    m_savePictureBtn->setEnabled(picture);
    m_copyPictureBtn->setEnabled(picture);
    if (!picture) {
        m_pictureSizeLabel->setText(tr("No picture yet"));
        return;
    }
    const PictureSize size = mosaigramPictureSize(m_grid, m_scaleSpin->value());
    // The C locale writes the numbers without group separators, for example 1200 rather than
    // 1,200.
    const QLocale locale = QLocale::c();
    QString text =
        tr("%1 \u00d7 %2 pixels").arg(locale.toString(size.width), locale.toString(size.height));
    if (copied)
        text += tr(" (copied)");
    m_pictureSizeLabel->setText(text);
}

RenderedPicture SharePictureExport::drawPicture() const
{
    RenderOptions options;
    options.scale = m_scaleSpin->value();
    options.transparent = m_transparentCheck->isChecked();
    // The background colour is read from the stored preview setting at every press, not kept by
    // this frame.
    options.background = colourFromValue(storedPreviewColour());
    return renderMosaigram(m_grid, m_background, m_foreground, options);
}

void SharePictureExport::savePicture()
{
    if (!hasPicture())
        return;
    // Drawn first, so that a picture too large to draw is told before a file name is asked.
    const RenderedPicture picture = drawPicture();
    if (!picture.ok()) {
        m_platform.showMessage(picture.error, tr("Save Picture"),
                               Platform::MessageIcon::Exclamation);
        return;
    }
    const QString path = m_platform.chooseSaveFile(tr("Save Picture"), proposedPicturePath(),
                                                   tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    // An empty result means the write succeeded; any other text is the error, which is shown as it
    // stands.
    const QString error = writePng(picture.image, path);
    if (!error.isEmpty()) {
        m_platform.showMessage(error, tr("Save Picture"), Platform::MessageIcon::Exclamation);
        return;
    }
    // The folder is kept only after a successful write, so a cancelled or failed save leaves the
    // proposed folder as it was.
    m_pictureFolder = QFileInfo(path).absolutePath();
}

void SharePictureExport::copyPicture()
{
    if (!hasPicture())
        return;
    const RenderedPicture picture = drawPicture();
    if (!picture.ok()) {
        m_platform.showMessage(picture.error, tr("Copy Picture"),
                               Platform::MessageIcon::Exclamation);
        return;
    }
    // As an image only: a program that takes pictures pastes it, one that takes text does not
    // paste a file name or a path instead.
    auto *mimeData = new QMimeData;
    mimeData->setImageData(picture.image);
    QGuiApplication::clipboard()->setMimeData(mimeData);
    // "(copied)" stays until the next size update, such as a change of scale or a refresh.
    showPictureSize(true);
}

QString SharePictureExport::proposedPicturePath() const
{
    QString folder = m_pictureFolder;
    // A folder that was never set, or has since been removed, falls back; the pictures location
    // can itself be empty or missing, hence the home folder last.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    return QDir(folder).filePath(pngFileName(m_pictureName));
}
