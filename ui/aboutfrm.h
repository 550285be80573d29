#pragma once

#include "standinwindow.h"

#include <QPixmap>

class Platform;
class QLabel;
class QPushButton;

// "About": the logo, the version, the credits and buttons that open pages of the Parlourbay
// web site. Stands in for the main window while open.
class AboutFrm : public StandInWindow
{
    Q_OBJECT

public:
    // The web site the link buttons open pages of (a reserved example domain, so that the
    // program sends nobody to a stranger's site).
    static inline const QString SiteAddress = QStringLiteral("https://www.parlourbay.example/");

    // The version line shows the given version; links and messages go through the platform.
    AboutFrm(const QString &version, Platform &platform, QWidget &owner);

    // Hides the owner and shows this window with the focus on OK.
    void Open();

    // The 400 x 100 logo banner: the program's name on dark blue with a mosaic accent.
    static QPixmap LogoBanner();

private:
    void buildLabels(const QString &version);
    void buildThanksBox();
    void buildButtons();
    QPushButton *makeLinkButton(const QString &name, const QString &caption, int top,
                                const QString &page, const QString &fallbackTitle);
    // Opens SiteAddress + page in the browser; when that turns out to have failed while this
    // window is still open, tells the user the address.
    void OpenPage(const QString &page, const QString &fallbackTitle);

    Platform &m_platform;
    QPushButton *m_okBtn = nullptr;
};
