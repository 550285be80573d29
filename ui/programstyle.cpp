#include "programstyle.h"

#include "emoticonpicker.h"
#include "emoticonpictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleOption>
#include <QWidget>

ProgramStyle::ProgramStyle() = default;

// Every size of one of Qt's own icons: <name>-<size>.png in its common-style resources.
QIcon ProgramStyle::qtResourceIcon(const QString &name) const
{
    if (const auto known = m_icons.constFind(name); known != m_icons.cend())
        return *known;
    const QDir folder(QStringLiteral(":/qt-project.org/styles/commonstyle/images"));
    const QRegularExpression sized(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name) + QStringLiteral("-\\d+\\.png")));
    QIcon icon;
    for (const QString &file : folder.entryList(QDir::Files)) {
        if (!sized.match(file).hasMatch())
            continue;
        QImageReader reader(folder.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    m_icons.insert(name, icon);
    return icon;
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    // Every menu bar makes its (hidden) extension button when it is built.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        const bool rightToLeft =
            (option != nullptr   ? option->direction
             : widget != nullptr ? widget->layoutDirection()
                                 : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const QIcon icon = qtResourceIcon(rightToLeft ? QStringLiteral("toolbar-ext-h-rtl")
                                                      : QStringLiteral("toolbar-ext-h"));
        if (!icon.isNull())
            return icon;
    } else if (standardIcon == SP_ToolBarVerticalExtensionButton) {
        const QIcon icon = qtResourceIcon(QStringLiteral("toolbar-ext-v"));
        if (!icon.isNull())
            return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    // Qt's own way to size a picker's icons, QComboBox::setIconSize, builds its popup list at
    // once; asked of the style, the closed picker draws its pictures at their size without it.
    if (metric == PM_SmallIconSize && qobject_cast<const EmoticonPicker *>(widget) != nullptr)
        return EmoticonPictures::Size;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
