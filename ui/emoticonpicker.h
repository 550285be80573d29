#pragma once

#include <QComboBox>

// A drop-down list of the catalogue's 20 emoticons in catalogue order, item k showing picture
// k and the name of entry k, so item index + 1 is the catalogue position.
//
// Its open list (Qt's popup with its view, the items' icon size and the list's width, which
// lays out every item) is built only when it first opens, with the program's style: a window
// with pickers comes up without paying for lists nobody may open.
class EmoticonPicker : public QComboBox
{
    Q_OBJECT

public:
    enum class ListWidth {
        AsBox,     // the open list is as wide as the closed box, Qt's way
        FitsNames, // the open list is wide enough for every name, whatever the box shows
    };

    explicit EmoticonPicker(QWidget *parent, ListWidth listWidth = ListWidth::AsBox);

    void showPopup() override;

private:
    ListWidth m_listWidth;
    bool m_listPrepared = false;
};
