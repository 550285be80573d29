#pragma once

#include "messagegrid.h"

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QScrollBar>
#include <QString>
#include <QtGlobal>

#include <array>

class QGroupBox;
class QPushButton;

// One picture cell of the preview: a background colour and at most one emoticon picture,
// drawn from the top-left corner so that the picture's transparent pixels show the colour.
// The picture is one of the shared catalogue pictures, so setting it copies nothing.
class PreviewCell final : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewCell(QWidget *parent);

    // Catalogue position 1..20 of the picture shown, or 0 when the cell is empty.
    int picture() const { return m_picture; }
    // Shows the picture of a catalogue position; 0 (or any position outside 1..20) empties it.
    void setPicture(int position);
    // The name of the emoticon shown, or "Empty": what a screen reader reads for the cell.
    QString pictureName() const;
    QColor background() const { return m_background; }
    void setBackground(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_picture = 0;
    QColor m_background = Qt::white;
};

// The filled, outlined rectangle behind the cells; a drawing that takes no input.
class PreviewShape final : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewShape(QWidget *parent);

    QColor fillColour() const { return m_fill; }
    void setFillColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
};

// The modeless preview window: the run's grid in pictures, seen through a fixed frame of 23
// columns by 8 rows that the two scroll bars move one column or row at a time. It reads the
// grid it is given whenever it draws; its owner tells it the picks and when to redraw.
class PrevFrm final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Columns = 23;
    static constexpr int Rows = 8;
    static constexpr int CellCount = Columns * Rows;

    // Builds the window beside its owner with both bars disabled, no picks and the stored
    // background colour; the caller shows it. It deletes itself when closed. The grid must
    // outlive the window.
    PrevFrm(const MessageGrid &grid, QWidget &owner);

    // The catalogue positions the next redraws show "0" and "1" cells with.
    void setPicks(int background, int foreground);
    // Draws the grid at the scroll bars' positions with the picks (the bars' every move does
    // this too).
    void redraw();
    // Fits both scroll bars to the grid's size and puts them at position 0.
    void UpdateScrolls();
    // Colours the rectangle and every cell; the pictures stay. A value that is no colour
    // (outside 0..16777215) paints white.
    void ChangeColour(qint32 NewColour);

    // Cell n shows display row n / 23 and display column n % 23.
    PreviewCell &PrevPic(int index) const { return *m_prevPic.at(static_cast<size_t>(index)); }
    QScrollBar &HScroll() const;
    QScrollBar &VScroll() const;

    // Puts the open window above its owner again once the owner is back on screen.
    void showAboveOwner();

    // Every way of closing (Close, the close box, Escape, close()) ends here: the cells are
    // emptied before the window goes, then finished() tells the main window.
    void done(int result) override;

protected:
    // The wheel over the window scrolls the pictures: down and up, with Shift across.
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One notch of an ordinary mouse wheel, in eighths of a degree.
    static constexpr int WheelStep = 120;
    // Between this window and its owner when it opens beside it, in pixels.
    static constexpr int WindowGap = 8;

    void placeBeside(const QWidget &owner);

    const MessageGrid &m_grid;
    int m_background = 0;
    int m_foreground = 0;
    QGroupBox *m_prevFrame = nullptr;
    PreviewShape *m_bgShape = nullptr;
    std::array<PreviewCell *, CellCount> m_prevPic{};
    QScrollBar *m_vScroll = nullptr;
    QScrollBar *m_hScroll = nullptr;
    QPushButton *m_closeBtn = nullptr;
    // What the wheel has turned short of a whole step.
    QPoint m_wheelTurn;
};

// Shows grid cell (rowOffset + r, columnOffset + c) in display cell (r, c): the foreground
// picture for a "1", the background picture for any other character, and no picture where
// the grid has no such cell. Rows are split at CR LF, each with its own length. The picks are
// catalogue positions; one outside 1..20 leaves its cells empty. Sets all 184 cells.
void DrawPreview(PrevFrm &preview, const QString &gridText, qint16 columnOffset, qint16 rowOffset,
                 int backgroundPick, int foregroundPick);

// Removes the picture from every cell; the colours stay.
void ClearPreview(PrevFrm &preview);
