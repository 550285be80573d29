#pragma once

#include "lettering.h"

#include <QWidget>

class Platform;
class QFontComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the user is told when the stored font cannot be used (it is no longer installed, or its
// file is gone): the reason, naming the font, and where to choose another.
extern const QString UnusableFontTitle;
QString unusableFontMessage(const QString &reason);

// The Options window's Lettering page: block letters (the default) or letters from a font,
// the font (an installed family or a font file) and the height in cells, with a sample drawn
// in cells as the preview would draw it, updated at every change.
class LetteringPage : public QWidget
{
    Q_OBJECT

public:
    // The page as the window shows it: block letters or a font, and which.
    struct Choice {
        bool useFont = false;
        LetteringChoice font;
    };

    // The file dialog goes through the platform.
    LetteringPage(Platform &platform, QWidget *parent);

    void setChoice(const Choice &choice);
    Choice choice() const;
    // Block letters, the default family and 16 cells.
    void restoreDefaults();
    // Why the chosen font cannot be used (it names the font), or empty when it can; always
    // empty for block letters.
    QString fontProblem() const;

    // The page's controls in keyboard order.
    QList<QWidget *> keyboardOrder() const;

private:
    void chooseFontFile();
    void updateControls();
    void drawSample();

    Platform &m_platform;
    QRadioButton *m_blockRadio = nullptr;
    QRadioButton *m_fontRadio = nullptr;
    QFontComboBox *m_fontCombo = nullptr;
    QPushButton *m_fileBtn = nullptr;
    QLabel *m_fileLabel = nullptr;
    QSpinBox *m_rowsSpin = nullptr;
    QLabel *m_sample = nullptr;
    QPushButton *m_defaultsBtn = nullptr;
    // The chosen font file; empty when the family in the combo box is the choice.
    QString m_fontFile;
    // A stored family that is not installed: kept as the choice until the user picks another,
    // so that it is named rather than silently replaced by the combo box's first family.
    QString m_missingFamily;
};
