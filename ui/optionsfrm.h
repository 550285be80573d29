#pragma once

#include "standinwindow.h"

#include <QColor>
#include <QStringList>
#include <QtGlobal>

#include <array>

class LetteringPage;
class Platform;
class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QTabWidget;
class StoredOptions;

// The Options window: the default emoticons, the layout switches of the translator (margins,
// line space, extended characters), the preview's background colour and the lettering (block
// letters or a font). It copies the stored
// options into its controls when it opens and writes them back on OK and Apply; it is the only
// writer of the settings store. Stands in for the main window while open.
class OptionsFrm : public StandInWindow
{
    Q_OBJECT

public:
    static constexpr int PageCount = 5;

    // Builds the window on its General page; the controls hold the defaults until LoadSettings.
    // The colour dialog and the error messages go through the platform.
    OptionsFrm(Platform &platform, QWidget &owner);

    // Opens a new Options window in place of its owner: loads the stored options, hides the
    // owner and shows itself with the focus.
    static OptionsFrm *openOver(Platform &platform, QWidget &owner);

    // Writes the options from the controls, emits optionsSaved, and closes the window when
    // CloseIt is true. After a failed write it tells the user the file and the reason, keeps
    // the window as it is and returns false.
    bool SaveSettings(bool CloseIt);
    // Sets the controls from the stored options. A stored value that does not fit its control
    // is named in an error message and its default is shown instead; returns false then.
    bool LoadSettings();

    QTabWidget *OptTabs() const { return m_optTabs; }
    // The page of tab index + 1. The five pages are one indexed set: all are named "OptFrame"
    // and carry their index in the property "Index".
    QWidget *OptFrame(int index) const { return m_optFrame.at(static_cast<std::size_t>(index)); }
    // The colour of the swatch: the colour the window would save.
    QColor swatchColour() const;

signals:
    // The options are stored; an open preview takes the new background colour at once
    // (red + 256 * green + 65536 * blue).
    void optionsSaved(qint32 previewColour);

private:
    void buildWindow();
    void buildGeneralPage(QWidget *page);
    void buildPresetsPage(QWidget *page);
    void buildTextOptionsPage(QWidget *page);
    void buildPreviewOptionsPage(QWidget *page);
    void setKeyboardOrder();

    void OptTabs_Click(int selectedIndex);
    void OKBtn_Click();
    void ApllyBtn_Click();
    void CancelBtn_Click();
    void GenDefBtn_Click();
    void TxtOptDefBtn_Click();
    void PrevDefBtn_Click();
    void ColorBtn_Click();

    // Sets the Lettering page from the store, noting values that cannot be used.
    void loadLettering(const StoredOptions &stored, QStringList &unusable);
    void setSwatchColour(const QColor &colour);
    void showError(const QString &message);

    Platform &m_platform;
    QTabWidget *m_optTabs = nullptr;
    std::array<QWidget *, PageCount> m_optFrame{};
    QComboBox *m_fgCombo = nullptr;
    QComboBox *m_bgCombo = nullptr;
    QPushButton *m_genDefBtn = nullptr;
    QCheckBox *m_showLeftCheck = nullptr;
    QCheckBox *m_showTopCheck = nullptr;
    QCheckBox *m_spaceLineCheck = nullptr;
    QCheckBox *m_extCharsCheck = nullptr;
    QPushButton *m_txtOptDefBtn = nullptr;
    QFrame *m_colourShape = nullptr;
    QPushButton *m_colorBtn = nullptr;
    QPushButton *m_prevDefBtn = nullptr;
    LetteringPage *m_letteringPage = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_apllyBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
};
