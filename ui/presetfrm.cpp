#include "presetfrm.h"

#include "controls.h"
#include "functions.h"
#include "mainwindow.h"
#include "presets.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace
{

constexpr QSize ClientSize(361, 145);
constexpr int DescriptionColumnWidth = 338;

} // namespace

PresetFrm::PresetFrm(Main &main) : QWidget(&main, Qt::Dialog), m_main(main)
{
    setObjectName(QStringLiteral("PresetFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Presets"));
    setFixedSize(ClientSize);
    buildControls();
    fillPresetList();
}

void PresetFrm::buildControls()
{
    // Enter presses the button that has the focus and no other: this window has no default.
    m_loadBtn = makeButton(this, QStringLiteral("LoadBtn"), QStringLiteral("Load"),
                           QRect(184, 112, 169, 25));

    m_presetList =
        placeControl(new QTreeWidget(this), QStringLiteral("PresetList"), QRect(8, 8, 345, 97));
    m_presetList->setColumnCount(1);
    m_presetList->setHeaderLabels({QStringLiteral("Preset Description")});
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

    m_cancelBtn = makeButton(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                             QRect(8, 112, 169, 25));

    setTabOrder(m_loadBtn, m_presetList);
    setTabOrder(m_presetList, m_cancelBtn);

    connect(m_loadBtn, &QPushButton::clicked, this, &PresetFrm::LoadBtn_Click);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
}

void PresetFrm::fillPresetList()
{
    // Row i (counted from 1) is slot i of the table.
    for (int slot = PresetTable::FirstPreset; slot <= PresetTable::LastPreset; ++slot)
        new QTreeWidgetItem(m_presetList, {PresetTable::slot(slot).Description});
    // The first row starts selected, so Load works at once.
    m_presetList->setCurrentItem(m_presetList->topLevelItem(0));
}

void PresetFrm::Open()
{
    // Placed over the main window, which it stands in for while open.
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(), m_main.geometry()));
    m_main.hide();
    show();
    activateWindow();
    m_loadBtn->setFocus(Qt::ActiveWindowFocusReason);
}

void PresetFrm::LoadBtn_Click()
{
    const QList<QTreeWidgetItem *> selected = m_presetList->selectedItems();
    if (selected.isEmpty())
        return;
    const int slot = m_presetList->indexOfTopLevelItem(selected.first()) + 1;
    const Preset &preset = PresetTable::slot(slot);

    m_main.functions().ApplyPreset(preset.PresetRows, preset.PresetBG, preset.PresetFG,
                                   preset.PresetWidth, preset.PresetHeight);

    // The picture now shown is the preset's: the text entry stays locked until Clear.
    m_main.TransText()->setEnabled(false);
    m_main.GoBtn()->setEnabled(false);
    m_main.ClearBtn()->setEnabled(true);
    close();
}

void PresetFrm::closeEvent(QCloseEvent *event)
{
    event->accept();
    hide();
    m_main.showAndFocus();
}
