#pragma once

// What the Share window's tests share: finding its controls and choosing and typing in them
// as the user does.

#include "uitestsupport.h"

#include "sharewindow.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>

template <typename T> T *control(const ShareWindow *share, const QString &name)
{
    T *found = share->findChild<T *>(name);
    if (found == nullptr)
        qWarning("no control %s", qPrintable(name));
    return found;
}

inline void choose(const ShareWindow *share, const QString &comboName, const QString &id)
{
    auto *combo = control<QComboBox>(share, comboName);
    const int index = combo->findData(id);
    QVERIFY2(index >= 0, qPrintable(id));
    combo->setCurrentIndex(index);
}

// Replaces a custom text as the user does: everything selected and deleted, then the new
// text committed as a keyboard's input method does (emoji included).
inline void typeCustom(const ShareWindow *share, const QString &boxName, const QString &text)
{
    auto *box = control<QLineEdit>(share, boxName);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(box, &typed);
}
