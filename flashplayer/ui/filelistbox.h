#pragma once

#include <QListWidget>

namespace cercavox9x {

// The list of folders and files of one folder under a mask (the window's CaricaSwf). Folders
// come first; double-click (or Enter) on a folder opens it. Only what lies inside root, links
// followed, is listed. clicked fires on every change of the selection, by mouse or keys;
// mouseMoved on every movement over the list, keyPressed on every key before the list acts on
// it. Space selects the next entry (the first when none is selected), for children who play
// with switches. Names and the tooltip show as plain text.
class FileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit FileListBox(QString root, QWidget *parent = nullptr);

    // Opens the folder at path; the failure's text when it is no folder, else empty.
    QString setFileName(const QString &path);
    // The selected entry's full path, or empty when nothing is selected.
    QString fileName() const;
    // The absolute, cleaned path the folder was opened by, without a separator at the end.
    QString directory() const { return m_directory; }
    QString mask() const { return m_mask; }
    void setMask(const QString &mask);
    void setItemHeight(int height);

Q_SIGNALS:
    void clicked();
    void mouseMoved();
    void keyPressed();
    // Opening a folder from the list itself failed.
    void failed(const QString &text);

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Shows the tooltip for a help event; false when the event is no tooltip or there is none.
    bool showToolTip(QEvent *event);
    void reread();
    void openEntry(QListWidgetItem *item);

    const QString m_root;
    QString m_directory;
    QString m_mask = QStringLiteral("*.*");
    int m_itemHeight = 18;
};

} // namespace cercavox9x
