#include "pictureloader.h"

#include "imagebox.h"
#include "picturefile.h"

#include <QEvent>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QString keyOf(const QString &path, QSize size)
{
    return QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(path);
}

} // namespace

PictureLoader::PictureLoader(QObject *parent)
    : QObject(parent), m_generation(std::make_shared<std::atomic_int>(0))
{
}

PictureLoader::~PictureLoader()
{
    // Reads still queued are skipped.
    ++*m_generation;
}

void PictureLoader::show(ImageBox *box, const QString &path)
{
    watch(box);
    if (m_held) {
        m_wanted.insert(box, {path, QString()});
        empty(box);
        return;
    }
    const QSize size = box->pictureArea().size();
    const QString key = keyOf(path, size);
    const auto kept = m_kept.constFind(key);
    if (kept != m_kept.cend()) {
        m_wanted.remove(box);
        // An unchanged picture is not set again, so that its place is not painted again.
        if (box->picture().cacheKey() != kept->cacheKey())
            box->setPicture(*kept);
        advanceWait();
        return;
    }
    empty(box);
    m_wanted.insert(box, {path, key});
    read(path, size, key);
}

QImage PictureLoader::picture(const QString &path, QSize size)
{
    const QString key = keyOf(path, size);
    auto kept = m_kept.find(key);
    if (kept == m_kept.end()) {
        const QImage read = readPicture(path, size);
        kept = m_kept.insert(key, m_finish ? m_finish(read) : read);
    }
    return *kept;
}

void PictureLoader::clear(ImageBox *box)
{
    m_wanted.remove(box);
    empty(box);
    advanceWait();
}

void PictureLoader::forget()
{
    ++*m_generation;
    m_kept.clear();
    m_reading.clear();
    m_wanted.clear();
    dropWait();
}

void PictureLoader::hold()
{
    m_held = true;
}

void PictureLoader::release()
{
    m_held = false;
    const auto wanted = m_wanted;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (it->key.isEmpty())
            show(it.key(), it->path);
    }
}

// An empty box is not emptied again, so that its place is not painted again.
void PictureLoader::empty(ImageBox *box)
{
    if (!box->picture().isNull())
        box->setPicture(QImage());
}

void PictureLoader::read(const QString &path, QSize size, const QString &key)
{
    if (m_reading.contains(key))
        return;
    m_reading.insert(key);
    const int generation = *m_generation;
    if (size.isEmpty()) {
        // A box with no inside draws nothing: there is nothing to read for it.
        QTimer::singleShot(0, this, [this, key, generation] {
            if (*m_generation == generation)
                arrived(key, QImage());
        });
        return;
    }
    // A watcher, not a continuation with this loader as its context: Qt 6.4 asserts that the
    // context of a continuation still lives when the read ends, and a window may close first.
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key, generation] {
        watcher->deleteLater();
        if (*m_generation == generation)
            arrived(key, watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(),
                          [shared = m_generation, generation, path, size, finish = m_finish] {
                              if (*shared != generation)
                                  return QImage();
                              const QImage read = readPicture(path, size);
                              return finish ? finish(read) : read;
                          }));
}

void PictureLoader::arrived(const QString &key, const QImage &read)
{
    m_reading.remove(key);
    // A picture read meanwhile on this thread, by picture(), stands.
    auto kept = m_kept.find(key);
    if (kept == m_kept.end())
        kept = m_kept.insert(key, read);
    const QImage picture = *kept;
    for (auto it = m_wanted.begin(); it != m_wanted.end();) {
        if (it->key == key) {
            it.key()->setPicture(picture);
            it = m_wanted.erase(it);
        } else {
            ++it;
        }
    }
    advanceWait();
}

void PictureLoader::watch(ImageBox *box)
{
    if (m_watched.contains(box))
        return;
    m_watched.insert(box);
    connect(box, &QObject::destroyed, this, [this, box] { forgetBox(box); });
}

void PictureLoader::forgetBox(ImageBox *box)
{
    m_watched.remove(box);
    m_wanted.remove(box);
    m_waitBoxes.removeAll(box);
    if (m_drawing)
        drawn(box);
    else
        advanceWait();
}

void PictureLoader::whenDrawn(const QList<ImageBox *> &boxes, std::function<void()> then)
{
    dropWait();
    for (ImageBox *box : boxes) {
        watch(box);
        m_waitBoxes.append(box);
    }
    m_then = std::move(then);
    advanceWait();
}

void PictureLoader::advanceWait()
{
    if (!m_then || m_drawing)
        return;
    for (ImageBox *box : std::as_const(m_waitBoxes)) {
        if (m_wanted.contains(box))
            return;
    }
    // Every picture is in its box: each box is drawn once more from now on, and the wait ends
    // after the first drawing of the last of them.
    m_drawing = true;
    for (ImageBox *box : std::as_const(m_waitBoxes)) {
        m_undrawn.insert(box);
        box->installEventFilter(this);
        box->update();
    }
    drawn(nullptr);
}

bool PictureLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        drawn(static_cast<ImageBox *>(watched));
    return false;
}

void PictureLoader::drawn(ImageBox *box)
{
    m_undrawn.remove(box);
    if (!m_drawing || !m_undrawn.isEmpty())
        return;
    for (ImageBox *b : std::as_const(m_waitBoxes))
        b->removeEventFilter(this);
    // A box is drawn into the window's picture, and that picture is put on the screen in the
    // same turn of the event loop: the wait ends in the next one, once it is on the screen.
    const int waitId = m_waitId;
    QTimer::singleShot(0, this, [this, waitId] {
        if (waitId != m_waitId)
            return;
        const std::function<void()> then = std::move(m_then);
        dropWait();
        then();
    });
}

void PictureLoader::dropWait()
{
    for (ImageBox *box : std::as_const(m_waitBoxes))
        box->removeEventFilter(this);
    m_waitBoxes.clear();
    m_undrawn.clear();
    m_then = nullptr;
    m_drawing = false;
    ++m_waitId;
}
