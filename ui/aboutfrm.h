#pragma once

#include <QPixmap>
#include <QWidget>

class Main;
class QLabel;
class QPushButton;

// "About": the logo, the version, the credits and buttons that open pages of the Parlourbay
// web site. Built anew at each opening; it hides the main window while open and brings it
// back, with the focus, however it closes.
class AboutFrm : public QWidget
{
    Q_OBJECT

public:
    // The web site the link buttons open pages of (a reserved example domain, so that the
    // program sends nobody to a stranger's site).
    static inline const QString SiteAddress = QStringLiteral("https://www.parlourbay.example/");

    explicit AboutFrm(Main &main);

    // Sets the version line, hides the main window and shows this one with the focus on OK.
    void Open();

    // The 400 x 100 logo banner: the program's name on dark blue with a mosaic accent.
    static QPixmap LogoBanner();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLabels();
    void buildThanksBox();
    void buildButtons();
    QPushButton *makeLinkButton(const QString &name, const QString &caption, int top,
                                const QString &page, const QString &fallbackTitle);
    // Opens SiteAddress + page in the browser; when that fails, tells the user the address.
    void OpenPage(const QString &page, const QString &fallbackTitle);

    Main &m_main;
    QLabel *m_descLabel = nullptr;
    QPushButton *m_okBtn = nullptr;
};
