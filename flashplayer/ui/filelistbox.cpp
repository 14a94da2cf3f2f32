#include "filelistbox.h"

#include "movielist.h"
#include "paths.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace {
constexpr int folderRole = Qt::UserRole;
}

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setIconSize(QSize(16, 16));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Q_EMIT clicked();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, &FileListBox::openEntry);
}

QString FileListBox::setFileName(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return QStringLiteral("Impossibile aprire la cartella \"%1\".")
            .arg(QDir::toNativeSeparators(path));
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    if (folder == m_directory)
        return {};
    m_directory = folder;
    reread();
    return {};
}

QString FileListBox::fileName() const
{
    const QListWidgetItem *item = currentItem();
    if (!item || !item->isSelected())
        return {};
    return paths::join(m_directory, item->text());
}

void FileListBox::setMask(const QString &mask)
{
    if (mask == m_mask)
        return;
    m_mask = mask;
    reread();
}

void FileListBox::setItemHeight(int height)
{
    m_itemHeight = height;
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(-1, m_itemHeight));
}

void FileListBox::reread()
{
    const QSignalBlocker blocker(this);
    clear();
    if (m_directory.isEmpty())
        return;
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const movielist::Entry &entry : movielist::listFolder(m_directory, m_mask)) {
        auto *it = new QListWidgetItem(entry.isFolder ? folderIcon : fileIcon, entry.name, this);
        it->setData(folderRole, entry.isFolder);
        it->setSizeHint(QSize(-1, m_itemHeight));
    }
}

void FileListBox::openEntry(QListWidgetItem *item)
{
    if (!item || !item->data(folderRole).toBool())
        return;
    const QString failure = setFileName(paths::join(m_directory, item->text()));
    if (!failure.isEmpty())
        Q_EMIT failed(failure);
}

void FileListBox::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved();
    QListWidget::mouseMoveEvent(event);
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        if (count() > 0)
            setCurrentRow((currentRow() + 1) % count());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openEntry(currentItem());
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}
