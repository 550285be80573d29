#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's own style (Qt's default style on the platform, unchanged in looks) with
// one difference in how it loads: the standard icons a window asks for at start-up are read
// from Qt's own PNG resources with the format named, instead of letting Qt probe every
// image-format plugin (GIF, ICO, JPEG...) to find out what a .png file is. It also gives the
// emoticon pickers their icon size, the pictures' own, so a closed picker needs no popup list.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    // Read once: every menu bar asks again.
    QIcon qtResourceIcon(const QString &name) const;
    mutable QHash<QString, QIcon> m_icons;
};
