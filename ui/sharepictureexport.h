#pragma once

#include "messagegrid.h"

#include <QGroupBox>
#include <QString>

class Platform;
struct RenderedPicture;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The Share window's picture part: the "Picture" frame (scale, transparent background and the
// picture's size) and the Save Picture... and Copy Picture buttons, which the window places
// in its button row. It draws the grid it reads with the picks it is told only when a button
// is pressed, on the stored preview colour; the save dialog and its messages go through the
// platform. Its choices go up as signals, for the window to store.
class SharePictureExport final : public QGroupBox
{
    Q_OBJECT

public:
    // The buttons are made as children of the window, beside this frame's parent's others.
    SharePictureExport(const MessageGrid &grid, Platform &platform, QWidget *window);

    // The choices as stored, put in without signalling them back.
    void restoreChoices(int scale, bool transparent);
    // The catalogue positions the picture is drawn with ("0" cells, "1" cells).
    void setPicks(int background, int foreground);
    // What the picture was made from, for the name its file is proposed under.
    void setPictureName(const QString &name);
    // Follows the grid as it is now: the size shown, the buttons on or off.
    void refresh();

    QPushButton *saveButton() const { return m_savePictureBtn; }
    QPushButton *copyButton() const { return m_copyPictureBtn; }

signals:
    void scaleChosen(int scale);
    void transparencyChosen(bool transparent);

private:
    bool hasPicture() const;
    // The picture's size at the chosen scale, or why there is none; "copied" after a copy.
    void showPictureSize(bool copied = false);
    // The whole picture as the chosen scale and background draw it, on the stored preview
    // colour, with the picks the picture was drawn with.
    RenderedPicture drawPicture() const;
    void savePicture();
    void copyPicture();
    // Where the save dialog proposes to save: the last folder saved to, else the user's
    // pictures folder, else the home folder.
    QString proposedPicturePath() const;

    const MessageGrid &m_grid;
    Platform &m_platform;
    QString m_pictureName;
    QString m_pictureFolder;
    int m_background = 0;
    int m_foreground = 0;

    QSpinBox *m_scaleSpin = nullptr;
    QCheckBox *m_transparentCheck = nullptr;
    QLabel *m_pictureSizeLabel = nullptr;
    QPushButton *m_savePictureBtn = nullptr;
    QPushButton *m_copyPictureBtn = nullptr;
};
