#pragma once

#include <QListWidget>

// The list of folders and files of one folder under a mask (the window's CaricaSwf). Folders
// come first; double-click (or Enter) on a folder opens it. clicked fires on every change of the
// selection, by mouse or keys; mouseMoved on every movement over the list. Space moves the
// selection to the next entry, for children who play with switches.
class FileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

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
    // Opening a folder from the list itself failed.
    void failed(const QString &text);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reread();
    void openEntry(QListWidgetItem *item);

    QString m_directory;
    QString m_mask = QStringLiteral("*.*");
    int m_itemHeight = 18;
};
