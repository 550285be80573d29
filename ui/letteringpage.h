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
QString unusableFontTitle();
QString unusableFontMessage(const QString &reason);

// The Options window's Lettering page: block letters (the default) or letters from a font,
// the font (an installed family or a font file) and the height in cells, with a sample drawn
// in cells as the preview would draw it, updated at every change. The list of families is made
// when the page is first shown: QFontComboBox reads its icons at once, which would make every
// opening of the window probe Qt's image plugins.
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

    // The page's controls in keyboard order (the font list joins it once made).
    QList<QWidget *> keyboardOrder() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void makeFontCombo();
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
    // The chosen family; kept as it is even when it is not installed (the list would show
    // another), so the font that is gone is named rather than silently replaced.
    QString m_family;
    // The chosen font file; empty when the family is the choice.
    QString m_fontFile;
};
