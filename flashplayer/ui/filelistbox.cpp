/*
 * Implements the folder list. setFileName and setMask store the folder or mask and call reread,
 * which lists entries through movielist::listFolder, kept within the root given at construction.
 * Each row stores whether it is a folder under folderRole, and openEntry reads that on
 * double-click or Enter to go down into it. Selection changes become clicked, and each event first
 * passes through showToolTip.
 */
#include "flashplayer/ui/filelistbox.h"

#include "flashplayer/core/movielist.h"
#include "paths.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace cercavox9x {

namespace {

// Item data role holding true for folder rows and false for file rows.
constexpr int folderRole = Qt::UserRole;

// Every line as tall as the list says.
class LineHeight : public QStyledItemDelegate
{
public:
    // Keeps a reference to the list's height, not a copy, so setItemHeight changes every line at
    // the next layout; the list owns this delegate, so the int outlives it.
    LineHeight(const int &height, QObject *parent) : QStyledItemDelegate(parent), m_height(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    const int &m_height;
};

} // namespace

FileListBox::FileListBox(QString root, QWidget *parent)
    : QListWidget(parent), m_root(std::move(root))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setItemDelegate(new LineHeight(m_itemHeight, this));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The current row changes before a mouse press selects it: the selection is what counts.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the selection also fires this signal; the empty check keeps that from emitting
        // clicked.
        if (!selectedItems().isEmpty())
            Q_EMIT clicked();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, &FileListBox::openEntry);
}

QString FileListBox::setFileName(const QString &path)
{
    const QFileInfo info(path);
    // Empty paths and anything that is not a folder give an error text and leave the listing as it
    // was.
    if (path.isEmpty() || !info.isDir())
        return QStringLiteral("Impossibile aprire la cartella \"%1\".")
            .arg(QDir::toNativeSeparators(path));
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    // cleanPath makes "a/b/" and "a/./b" the same folder, so reopening it keeps the current rows
    // and selection.
    if (folder == m_directory)
        return {};
    m_directory = folder;
    reread();
    return {};
}

QString FileListBox::fileName() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    // Single selection makes the first selected item the only one.
    return selected.isEmpty() ? QString() : paths::join(m_directory, selected.first()->text());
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
    // Existing rows keep their old height until the delayed layout asks the delegate again.
    scheduleDelayedItemsLayout();
}

void FileListBox::reread()
{
    // Signals stay blocked while rebuilding, so clear() and the new rows emit no
    // itemSelectionChanged and therefore no clicked.
    const QSignalBlocker blocker(this);
    clear();
    if (m_directory.isEmpty())
        return;
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const movielist::Entry &entry : movielist::listFolder(m_directory, m_mask, m_root)) {
        auto *item = new QListWidgetItem(entry.isFolder ? folderIcon : fileIcon, entry.name, this);
        item->setData(folderRole, entry.isFolder);
    }
    // A new listing starts with nothing chosen, so that the first choice in it is a change.
    setCurrentItem(nullptr);
    clearSelection();
}

void FileListBox::openEntry(QListWidgetItem *item)
{
    // A null item (Enter with no current row) and file rows do nothing.
    if (!item || !item->data(folderRole).toBool())
        return;
    const QString failure = setFileName(paths::join(m_directory, item->text()));
    // No caller receives this return value, so the failure goes out as the failed signal.
    if (!failure.isEmpty())
        Q_EMIT failed(failure);
}

bool FileListBox::showToolTip(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty())
        return false;
    // The tooltip is a path, whatever its names look like: never rich text.
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                       R"(<p style="white-space:pre">)" + toolTip().toHtmlEscaped() + "</p>", this);
    return true;
}

bool FileListBox::event(QEvent *event)
{
    // A tooltip that was shown consumes the event; anything else goes to the list.
    return showToolTip(event) || QListWidget::event(event);
}

void FileListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Emitted before the list handles the move, so listeners act first.
    Q_EMIT mouseMoved();
    QListWidget::mouseMoveEvent(event);
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyPressed();
    switch (event->key()) {
    // Space wraps around and is consumed: with 3 entries and row 2 selected, (2 + 1) % 3 selects
    // row 0.
    case Qt::Key_Space:
        // The list's current row may be set, unselected, by the focus arriving: the first
        // Space selects the first entry all the same.
        if (count() > 0)
            setCurrentRow(selectedItems().isEmpty() ? 0 : (currentRow() + 1) % count());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // currentItem may be null or a file; openEntry ignores both.
        openEntry(currentItem());
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

} // namespace cercavox9x
