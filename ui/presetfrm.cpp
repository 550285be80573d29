/*
 * Lets the user pick one preset slot of PresetTable by its description. The constructor builds the
 * controls before filling the list, since filling needs the tree widget. Load emits presetChosen
 * with the selected slot and then closes the window; Cancel only closes it.
 */
#include "presetfrm.h"

#include "controls.h"
#include "enginetexts.h"
#include "presets.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

constexpr QSize ClientSize(361, 145);
constexpr int DescriptionColumnWidth = 338;

} // namespace

PresetFrm::PresetFrm(QWidget &owner) : StandInWindow(owner)
{
    setObjectName(QStringLiteral("PresetFrm"));
    setWindowTitle(tr("Presets"));
    // The window has a fixed client area, and every control sits at an absolute rectangle inside
    // it.
    setFixedSize(ClientSize);
    buildControls();
    fillPresetList();
}

void PresetFrm::buildControls()
{
    // Enter presses the button that has the focus and no other: this window has no default.
    m_loadBtn = makeButton(this, QStringLiteral("LoadBtn"), tr("Load"), QRect(184, 112, 169, 25));

    m_presetList =
        placeControl(new QTreeWidget(this), QStringLiteral("PresetList"), QRect(8, 8, 345, 97));
    m_presetList->setColumnCount(1);
    m_presetList->setHeaderLabels({tr("Preset Description")});
    // The header can be neither resized, moved nor clicked, so the single column keeps its fixed
    // 338-pixel width.
    m_presetList->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_presetList->header()->setSectionsMovable(false);
    m_presetList->header()->setSectionsClickable(false);
    m_presetList->setColumnWidth(0, DescriptionColumnWidth);
    m_presetList->header()->setStretchLastSection(false);
    m_presetList->setRootIsDecorated(false);
    m_presetList->setItemsExpandable(false);
    m_presetList->setUniformRowHeights(true);
    m_presetList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_presetList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_cancelBtn =
        makeButton(this, QStringLiteral("CancelBtn"), tr("Cancel"), QRect(8, 112, 169, 25));

    // Tab moves from Load to the list and then to Cancel.
    setTabOrder(m_loadBtn, m_presetList);
    setTabOrder(m_presetList, m_cancelBtn);

    connect(m_loadBtn, &QPushButton::clicked, this, &PresetFrm::LoadBtn_Click);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
}

void PresetFrm::fillPresetList()
{
    // Row i (counted from 1) is slot i of the table.
    for (int slot = PresetTable::FirstPreset; slot <= PresetTable::LastPreset; ++slot)
        new QTreeWidgetItem(m_presetList, {presetDescription(PresetTable::slot(slot))});
    // The first row starts selected, so Load works at once.
    m_presetList->setCurrentItem(m_presetList->topLevelItem(0));
}

void PresetFrm::Open()
{
    showInPlaceOfOwner(m_loadBtn);
}

void PresetFrm::LoadBtn_Click()
{
    const QList<QTreeWidgetItem *> selected = m_presetList->selectedItems();
    // With nothing selected, Load does nothing and the window stays open.
    if (selected.isEmpty())
        return;
    // Tree rows count from 0 and slots from 1: the third row, index 2, loads slot 3.
    const int slot = m_presetList->indexOfTopLevelItem(selected.first()) + 1;
    // The signal goes out before the window closes.
    emit presetChosen(PresetTable::slot(slot));
    close();
}
