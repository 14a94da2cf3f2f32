#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class ImageBox;

// Fills image boxes with pictures read from their files on Qt's thread pool, as many at once as
// the machine has cores, so a window that needs several photos together stays responsive while
// they are decoded side by side. Each picture is read at the size its box draws it, and kept,
// for every box that shows it at that size, until forget(). Results come back on the thread
// that owns the loader, through its event loop.
class PictureLoader : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureLoader)

public:
    explicit PictureLoader(QObject *parent = nullptr);
    ~PictureLoader() override;

    // `box` shows the picture of file `path`, read at the size of its pictureArea(): at once
    // when it is kept, else the box is empty until it is read (a missing or unreadable file
    // leaves it empty). While held, the read waits for release().
    void show(ImageBox *box, const QString &path);
    // The picture of file `path` at `size`, as show() gives it: the one kept, else read now, on
    // this thread, and kept.
    QImage picture(const QString &path, QSize size);
    // What is done to each picture once read, on the thread that read it: a function safe to
    // run on several threads at once. Set before the first read.
    void setFinish(std::function<QImage(const QImage &)> finish) { m_finish = std::move(finish); }
    // `box` empty, and no read under way fills it later.
    void clear(ImageBox *box);
    // The kept pictures and the reads under way dropped: the next show() of any file reads it
    // again. A box still waiting stays empty, and a wait of whenDrawn() is dropped too.
    void forget();
    // A window not yet at the size it is shown at: show() only notes what each box is to show.
    void hold();
    // Reads what was noted while held, at the boxes' sizes now.
    void release();
    // Runs `then` once every box of `boxes` holds what it is to show (or found nothing to show)
    // and has been drawn with it on the screen; it replaces a wait not yet over. A box that is
    // not shown is never drawn, so the wait lasts until it is.
    void whenDrawn(const QList<ImageBox *> &boxes, std::function<void()> then);
    // No read under way or waiting for release().
    bool idle() const { return m_wanted.isEmpty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Wish
    {
        QString path;
        QString key; // empty while held
    };

    static void empty(ImageBox *box);
    void read(const QString &path, QSize size, const QString &key);
    void arrived(const QString &key, const QImage &read);
    void watch(ImageBox *box);
    void forgetBox(ImageBox *box);
    // Goes on with the wait of whenDrawn() as far as it can.
    void advanceWait();
    // `box` (or none) drawn for the wait; the wait ends when none is left undrawn.
    void drawn(ImageBox *box);
    void dropWait();

    std::function<QImage(const QImage &)> m_finish;
    bool m_held = false;
    QHash<QString, QImage> m_kept;
    QSet<QString> m_reading;
    QHash<ImageBox *, Wish> m_wanted;
    QSet<ImageBox *> m_watched;
    // Raised by forget(): a read of an older generation is skipped, or its picture dropped.
    std::shared_ptr<std::atomic_int> m_generation;

    QList<ImageBox *> m_waitBoxes;
    QSet<ImageBox *> m_undrawn;
    std::function<void()> m_then;
    bool m_drawing = false;
    int m_waitId = 0;
};
