#pragma once

#include <QFont>
#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class PlainTextBox;
struct SharedPicture;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The Share window's "Messages" frame: the status line, the whole picture's length with its
// Copy All, and one row per message (its length, a read-only box and a Copy button that puts
// exactly that message on the clipboard). It shows what it is given and computes nothing.
class ShareMessageList final : public QGroupBox
{
    Q_OBJECT

public:
    explicit ShareMessageList(QWidget *parent);

    // Shows a shared picture: its status line (or, for a problem, what the user can do about
    // it), its whole length with Copy All when there is a whole picture, and its messages (none
    // for a picture without cells), drawn in colour emoji when they may hold emoji. Rows that stay
    // are updated in place; only rows beyond the new count are removed.
    void showShared(const SharedPicture &shared, bool emoji);

    const QStringList &parts() const { return m_parts; }
    const QString &wholePicture() const { return m_whole; }
    // How many times the messages were set since the frame was made.
    int buildCount() const { return m_buildCount; }
    // The first control of the frame in the tab order; the rows follow it.
    QWidget *firstInTabOrder() const;

private:
    struct PartRow {
        QWidget *row = nullptr;
        QLabel *label = nullptr;
        PlainTextBox *box = nullptr;
        QPushButton *copy = nullptr;
    };

    PartRow addPartRow(int number);
    void showPart(const PartRow &row, int number, const QString &part, const QFont &font);
    void removeRowsFrom(qsizetype count);
    void copyPart(qsizetype index);
    void copyAll();

    QStringList m_parts;
    QList<qsizetype> m_lengths; // as the chat counts them
    bool m_pictures = false;    // the messages shown as emoji pictures
    QString m_whole;
    int m_buildCount = 0;

    QLabel *m_countLabel = nullptr;
    QLabel *m_totalLengthLabel = nullptr;
    QPushButton *m_copyAllBtn = nullptr;
    QScrollArea *m_partsArea = nullptr;
    QVBoxLayout *m_partsLayout = nullptr;
    QList<PartRow> m_rows;
};
