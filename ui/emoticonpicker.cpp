#include "emoticonpicker.h"

#include "emoticon.h"
#include "emoticonpictures.h"
#include "enginetexts.h"

#include <QAbstractItemView>
#include <QStyle>

namespace
{

const QSize PictureSize(EmoticonPictures::Size, EmoticonPictures::Size);

} // namespace

EmoticonPicker::EmoticonPicker(QWidget *parent, ListWidth listWidth)
    : QComboBox(parent), m_listWidth(listWidth)
{
    setEditable(false);
    // The program's style gives the pictures' size already (ProgramStyle); only another style
    // needs Qt's way, which builds the popup list at once.
    if (iconSize() != PictureSize)
        setIconSize(PictureSize);
    for (const Emoticon &entry : EmoticonCatalogue::entries())
        addItem(EmoticonPictures::icon(entry.picture), emoticonName(entry));
}

void EmoticonPicker::showPopup()
{
    // The list is built here, the first time: its items show the pictures at their size, and
    // measuring every name lays out every item.
    if (!m_listPrepared) {
        setIconSize(PictureSize);
        if (m_listWidth == ListWidth::FitsNames) {
            view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                                    style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                    2 * view()->frameWidth());
        }
        m_listPrepared = true;
    }
    QComboBox::showPopup();
}
