#pragma once

#include <QGroupBox>

// A captioned frame drawn as a thin rounded line in the palette's mid colour, with its
// caption on the top line, so that the controls placed below the caption have room. Drawn
// here rather than by a style sheet, which would cost every window that uses it a style
// sheet's parsing and per-control polishing at start-up.
class RoundedFrame : public QGroupBox
{
    Q_OBJECT

public:
    RoundedFrame(const QString &title, QWidget *parent);

    // The caption's place on the top line, where the line is left out.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
