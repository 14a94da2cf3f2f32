#include "gapfill/ui/commdlgs.h"

#include "gapfill/ui/dialogofont.h"

#include "vbmath.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace lacunetto {

namespace {

FileDialogResponder &fileResponder()
{
    static FileDialogResponder r;
    return r;
}

FontDialogResponder &fontResponder()
{
    static FontDialogResponder r;
    return r;
}

std::optional<QFont> chiediFont(QWidget *owner, const QFont &attuale)
{
    if (fontResponder())
        return fontResponder()(attuale);
    DialogoFont dialogo(attuale, owner);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.selectedFont();
}

// Each column of the file list as wide as its widest text, and the dialog wider where the
// list cannot hold them all, as far as the screen allows.
void adattaColonne(QFileDialog &dialogo, QTreeView &vista)
{
    QHeaderView *testata = vista.header();
    int serve = 0;
    for (int c = 0; c < testata->count(); ++c) {
        if (testata->isSectionHidden(c))
            continue;
        // The tree view keeps its measure of a column's cells protected; the base's is public.
        const int larghezza = std::max(static_cast<QAbstractItemView &>(vista).sizeHintForColumn(c),
                                       testata->sectionSizeHint(c));
        testata->resizeSection(c, larghezza);
        serve += larghezza;
    }
    const int manca = serve - vista.viewport()->width();
    if (manca <= 0)
        return;
    const QRect schermo = dialogo.screen()->availableGeometry();
    const int cornice = dialogo.frameGeometry().width() - dialogo.width();
    const int larghezza = std::min(dialogo.width() + manca, schermo.width() - cornice);
    if (larghezza <= dialogo.width())
        return;
    const int centro = dialogo.frameGeometry().center().x();
    const int sinistra = std::clamp(centro - (larghezza + cornice) / 2, schermo.left(),
                                    schermo.right() + 1 - (larghezza + cornice));
    dialogo.resize(larghezza, dialogo.height());
    dialogo.move(sinistra, dialogo.frameGeometry().top());
}

// The folder is read after the dialog shows, and its sizes and dates come in later still: the
// columns follow every change of the list, once the changes of one moment are in.
void colonneIntere(QFileDialog &dialogo)
{
    auto *vista = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!vista || !vista->model())
        return;
    auto *attesa = new QTimer(&dialogo);
    attesa->setSingleShot(true);
    attesa->setInterval(0);
    QObject::connect(attesa, &QTimer::timeout, &dialogo,
                     [&dialogo, vista] { adattaColonne(dialogo, *vista); });
    QAbstractItemModel *modello = vista->model();
    const auto riadatta = [attesa] { attesa->start(); };
    QObject::connect(modello, &QAbstractItemModel::rowsInserted, attesa, riadatta);
    QObject::connect(modello, &QAbstractItemModel::dataChanged, attesa, riadatta);
    QObject::connect(modello, &QAbstractItemModel::layoutChanged, attesa, riadatta);
    QObject::connect(modello, &QAbstractItemModel::modelReset, attesa, riadatta);
    riadatta();
}

} // namespace

QStringList textFileFilters()
{
    return {QStringLiteral("*.txt (*.txt)"), QStringLiteral("Files di testo (*.*)")};
}

QString ShowFileDialog(QWidget *owner, const QString &title, const QString &folder)
{
    const FileDialogRequest richiesta{title, folder, textFileFilters()};
    if (fileResponder())
        return fileResponder()(richiesta);
    QFileDialog dialogo(owner, title, folder);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters(richiesta.filters);
    dialogo.selectNameFilter(richiesta.filters.first());
    colonneIntere(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().first();
}

bool ShowFontDialog(QWidget *owner, QWidget *control)
{
    const std::optional<QFont> scelto = chiediFont(owner, control->font());
    if (!scelto)
        return false;
    QFont font = control->font();
    font.setFamily(scelto->family());
    font.setBold(scelto->weight() >= QFont::Bold);
    font.setItalic(scelto->italic());
    font.setUnderline(scelto->underline());
    font.setPointSize(std::max(1, int(vb::round(scelto->pointSizeF()))));
    control->setFont(font);
    return true;
}

void setFileDialogResponder(FileDialogResponder responder)
{
    fileResponder() = std::move(responder);
}

void setFontDialogResponder(FontDialogResponder responder)
{
    fontResponder() = std::move(responder);
}

} // namespace lacunetto
