#include "emoticonpicker.h"

#include "emoticon.h"
#include "emoticonpictures.h"

#include <QAbstractItemView>
#include <QStyle>

EmoticonPicker::EmoticonPicker(QWidget *parent, ListWidth listWidth)
    : QComboBox(parent), m_listWidth(listWidth)
{
    setEditable(false);
    setIconSize(QSize(EmoticonPictures::Size, EmoticonPictures::Size));
    for (const Emoticon &entry : EmoticonCatalogue::entries())
        addItem(EmoticonPictures::icon(entry.picture), entry.name);
}

void EmoticonPicker::showPopup()
{
    // Measuring every name lays out every item of the list: done once, when it first opens.
    if (!m_listMeasured && m_listWidth == ListWidth::FitsNames) {
        view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                                style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                2 * view()->frameWidth());
    }
    m_listMeasured = true;
    QComboBox::showPopup();
}
